#include "game/Screens/CharacterSelectScreen.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/CatsManager.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NameWindow.h"
#include "game/Windows/WindowManager.h"

namespace BosswickCom {
namespace {

constexpr double TITLE_Y = 25;
constexpr std::uint32_t COLUMN_SPACING = 35;
constexpr std::uint32_t ROW_SPACING = 30;
constexpr double PICTURE_SIZE = 75;
/// What a poster leaves beside the word across its top.
constexpr double WORD_MARGIN = 5;

/// A text of the locale file in a field of its size, in device fonts and with the default drop shadow.
Ref<TextField> Label(const TextAsset& text)
{
    Ref<TextField> field = TextFieldHelper::CreateTextBox(text.Text(), text.Format());
    SetLabel(*field, text);
    return field;
}

} // namespace

CharacterSelectScreen::CharacterSelectScreen()
    : GameScreen(Windows::None), _board(AddChild(New<Base2DObject>("BigBoard"))),
      _gallery(New<ObjectGallery>(ROWS, COLUMNS, COLUMN_SPACING, ROW_SPACING))
{
    CenterOnStage(*_board);

    const Ref<TextField> title = _board->AddChild(Label(Text(Strings::CHOOSE_CHARACTER)));
    FilterHelper::glowFilter(title, "0066CC");
    CenterX(*title, 0, _board->Width());
    title->SetY(TITLE_Y);

    const Catalogue<Cat>& cats = CatsManager::Instance().GetCatsArray();
    for (auto cat = cats.rbegin(); cat != cats.rend(); ++cat)
        _gallery->AddItem(std::to_string((*cat)->ID()), *Poster(**cat));
    _gallery->CreateGallery({this, &CharacterSelectScreen::On_PosterClick},
                            {this, &CharacterSelectScreen::On_PosterOver},
                            {this, &CharacterSelectScreen::On_PosterOut});
    // In the room that the title leaves.
    const double top = title->Y() + title->Height();
    CenterIn(*_gallery, {0, top, _board->Width(), _board->Height() - top});
    _board->AddChild(*_gallery);
}

Ref<Clip> CharacterSelectScreen::Poster(const Cat& cat) const
{
    Ref<Clip> poster = Clip::Create("WantedPoster");
    const double width = poster->Width();

    // Dark on light paper, so without a shadow.
    const TextAsset wanted = Text(Strings::WANTED_TEXT);
    const Ref<TextField> word = poster->AddChild(TextFieldHelper::CreateTextBox(wanted.Text(), wanted.Format()));
    if (word->Width() > width - WORD_MARGIN)
        word->SetWidth(width - WORD_MARGIN);
    CenterX(*word, 0, width);

    const Ref<Bitmap> picture = poster->AddChild(cat.Image());
    picture->SetSize(PICTURE_SIZE, PICTURE_SIZE);
    picture->SetPosition((width - PICTURE_SIZE) / 2, poster->Height() - PICTURE_SIZE);

    FilterHelper::dropShadowFilter(poster);
    return poster;
}

void CharacterSelectScreen::On_PosterOver(GalleryItem& item)
{
    FilterHelper::glowFilter(item.DisObject(), "FFFF00", 1, 14, 14);
}

void CharacterSelectScreen::On_PosterOut(GalleryItem& item)
{
    FilterHelper::removeFilter<Glow>(item.DisObject());
}

void CharacterSelectScreen::On_PosterClick(GalleryItem& item)
{
    _chosen = &item;
    Payload payload{{"id", FBUserInfo::User()->ID()}, {"cat_id", item.ID()}};
    WindowManager::Instance().SetContainer(*this);
    WindowManager::Instance().CreateWindow(
        *New<NameWindow>(std::move(payload), PayloadCallback{this, &CharacterSelectScreen::Name_Complete}));
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
}

void CharacterSelectScreen::Name_Complete(const Payload& payload)
{
    _loading = LoadingWindow::Cover(*this);
    AccountManager::Instance().InsertNewAccount(
        payload["id"].ToText(), payload["name"].ToText(), payload["cat_id"].ToText(),
        {this, &CharacterSelectScreen::AccountInsert_Complete}, {this, &CharacterSelectScreen::AccountInsert_Failed});
}

void CharacterSelectScreen::AccountInsert_Complete()
{
    Uncover();
    ScreenChange::RollOverWhenFree<GamePlayingScreen>();
}

/// The server may have made the account before its reply was lost or spoiled; then the name is the player's own,
/// and a new one would be refused, so the server is asked first.
void CharacterSelectScreen::AccountInsert_Failed(AccountManager::Failure /*failure*/)
{
    AccountManager::Instance().GetAccountInfo(FBUserInfo::User()->ID(),
                                              {this, &CharacterSelectScreen::AccountInsert_Complete},
                                              {this, &CharacterSelectScreen::Account_Missing});
}

void CharacterSelectScreen::Account_Missing(AccountManager::Failure /*failure*/)
{
    // The gallery is the player's again, to choose a cat and a name anew.
    Uncover();
    _chosen = nullptr;
}

void CharacterSelectScreen::Uncover()
{
    if (const Ref<LoadingWindow> loading = std::exchange(_loading, nullptr)) {
        RemoveChild(*loading);
        loading->Remove();
    }
}

} // namespace BosswickCom

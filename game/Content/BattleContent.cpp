/*
 * Builds the cards of opponents in rank order and carries an attack from the click to the battle
 * screen. Each card's button holds the opponent's id; the click checks stamina, shows the loading
 * state and asks BattleManager for the data. Success leads to BattleScreen, failure back to newly
 * built cards, and both close the loading state. With more than one page of opponents, a pager is
 * tied to the gallery and has to follow it whenever it is replaced.
 */
#include "game/Content/BattleContent.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/StaminaShopWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Utf8.h"

#include <algorithm>

namespace BosswickCom {
namespace {

// Goes with the 2 by 3 grid that the constructor passes; change them together, or the pager
// appears at the wrong count.
constexpr std::uint32_t CARDS_A_PAGE = 6;
constexpr double CARD_HEIGHT = 170;
constexpr double PICTURE_SIZE = 100;
constexpr double PICTURE_X = 20;
constexpr double PICTURE_GAP = 14; ///< Between the name strip and the picture, which the rank straddles.
constexpr double RANK_SIZE = 18;
constexpr double STATS_GAP = 12;
constexpr double ATK_Y = 68;
constexpr double DEF_Y = 94;
constexpr Point ATTACK_SIZE{100, 40};
constexpr double ATTACK_MARGIN = 10;
constexpr double PAGER_GAP = 4;
constexpr std::size_t CUT = 4;
constexpr std::string_view ELLIPSIS = "...";

/// Centred across the card, with its middle on the line at `y`.
void Straddle(DisplayObject& label, double cardWidth, double y)
{
    CardParts::PlaceCentred(label, cardWidth, y - label.Height() / 2);
}

} // namespace

BattleContent::BattleContent() : GalleryContent({2, 3, 5, 0})
{
    SetupGallery();
    if (OpponentsManager::Instance().OpponentsArray().size() > CARDS_A_PAGE)
        SetupPageIndexer();
}

void BattleContent::RemoveAll()
{
    if (_pager)
        _pager->RemoveAll();
    GalleryContent::RemoveAll();
}

void BattleContent::ShowName(TextField& field, const std::string& name)
{
    field.SetWordWrap(true);
    field.SetText(name);
    // Each cut takes off the "..." of the last one and one more letter of the name.
    while (field.LineCount() > 1 && !field.Text().empty()) {
        const std::string& text = field.Text();
        const std::size_t length = Utf8::Length(text);
        // A name of nine letters becomes five and the dots, eight in all, then four and the dots,
        // and so on. Lengths count characters, not bytes, so that a cut cannot split a multi-byte
        // one.
        field.SetText(Utf8::Slice(text, 0, length - std::min(length, CUT)) + std::string(ELLIPSIS));
        // Now only the dots are left. If they do not fit on one line either, cutting on would put
        // them back for ever.
        if (length <= CUT)
            break;
    }
}

void BattleContent::AddCards(ObjectGallery& gallery)
{
    // Sorting a copy leaves the manager's list as it is; the sort is stable, so opponents of equal
    // rank keep the order of that list.
    Catalogue<Opponent> opponents = OpponentsManager::Instance().OpponentsArray();
    std::stable_sort(opponents.begin(), opponents.end(),
                     [](const Ref<Opponent>& a, const Ref<Opponent>& b) { return a->Rank() < b->Rank(); });
    for (const Ref<Opponent>& opponent : opponents)
        gallery.AddItem(opponent->ID(), *Card(*opponent));
}

void BattleContent::GalleryReplaced(ObjectGallery& gallery)
{
    // The pager exists only if there were more than six opponents at construction; a rebuild, as
    // after a failed attack, gives it the new gallery.
    if (_pager)
        _pager->Follow(gallery);
}

Ref<Sprite> BattleContent::Card(const Opponent& opponent)
{
    const Ref<Clip> card = Clip::Create("SquareFrameMD");
    card->SetScale(CARD_HEIGHT / card->Height());
    const double width = card->OwnBounds().width;
    Sprite& strip = card->Child("nameFrame");
    TextField& name = strip.Field("nameTF");
    SetLabel(name, Text(Strings::NAME_FORMAT));
    name.SetTakesPointer(false);
    ShowName(name, opponent.Name());

    // The line of the picture's top edge, on which the rank is centred: a rank label 20 high
    // reaches 10 above it.
    const double top = strip.Height() + PICTURE_GAP;
    const Ref<Clip> frame = card->AddChild(Clip::Create("ItemBackground"));
    frame->SetSize(PICTURE_SIZE, PICTURE_SIZE);
    frame->SetPosition(PICTURE_X, top);
    const Ref<Sprite> picture = card->AddChild(opponent.Clip());
    picture->SetSize(PICTURE_SIZE, PICTURE_SIZE);
    picture->SetPosition(PICTURE_X, top);
    picture->IgnorePointer();

    const std::string rank = ": " + std::to_string(opponent.Rank());
    Straddle(*card->AddChild(CardParts::Label(Text(Strings::RANK_TEXT).Sized(RANK_SIZE).Plus(rank))), width, top);
    const Ref<TextField> level =
        card->AddChild(CardParts::Label(Text(Strings::LVLTEXT).Plus(" " + std::to_string(opponent.Level()))));
    // The picture spans 20 to 120, so a label 40 wide starts at 50.
    level->SetX(PICTURE_X + (PICTURE_SIZE - level->Width()) / 2);
    level->SetY(top + PICTURE_SIZE - level->Height() / 2);

    const double statsX = PICTURE_X + PICTURE_SIZE + STATS_GAP;
    card->AddChild(CardParts::Label(Text(Strings::ATK_TEXT).Plus(" " + NumberToText(opponent.Attack()))))
        ->SetPosition(statsX, ATK_Y);
    card->AddChild(CardParts::Label(Text(Strings::DEF_TEXT).Plus(" " + NumberToText(opponent.Defense()))))
        ->SetPosition(statsX, DEF_Y);

    const Ref<Clip> attack = CardParts::TextButton(Text(Strings::ATTACK_TEXT), ATTACK_SIZE.x, ATTACK_SIZE.y);
    attack->SetPosition(width - ATTACK_SIZE.x - ATTACK_MARGIN, CARD_HEIGHT - ATTACK_SIZE.y - ATTACK_MARGIN);
    CardParts::Wire(*card, *attack, {this, &BattleContent::AttackBtn_Clicked}, opponent.ID());
    return card;
}

void BattleContent::SetupPageIndexer()
{
    _pager = AddChild(New<Pager>(Gallery()));
    _pager->PlaceUnder(Gallery(), PAGER_GAP);
}

void BattleContent::AttackBtn_Clicked(Event& click)
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const BosswickAccount& account = *AccountManager::Instance().Account();
    // Exactly 10 stamina is enough. The check comes before the loading state, so the shop opens
    // with nothing to undo.
    if (account.Stats().Stamina() < STAMINA_COST) {
        OpenWindow<StaminaShopWindow>();
        return;
    }
    const std::string opponentId = click.CurrentTarget<SpriteAsButton>().ID();
    BeginLoading(click);
    BattleManager::Instance().GetBattleData(account.ID(), opponentId, {this, &BattleContent::BattleData_Complete},
                                            {this, &BattleContent::BattleData_Failed});
}

void BattleContent::BattleData_Complete()
{
    // Stopped here and not at the click, so that the song plays on when the request fails.
    AudioManager::Instance().stopSong(AudioConstants::MOBSTER);
    CloseLoading();
    ScreenChange::RollOverWhenFree<BattleScreen>();
}

void BattleContent::BattleData_Failed()
{
    CloseLoading();
    SetupGallery();
}

} // namespace BosswickCom

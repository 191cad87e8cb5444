/*
 * Builds the level-up panel and posts the level to the social network. The constructor first fills
 * the gallery with cards for what the level unlocks, then lays out the stats board, which needs
 * the finished gallery to decide whether to show it. Board and gallery become children of the
 * heart sprite, so they ride in with its tween. The share button is bound to one of two handlers
 * by device, and both send the same texts. Closing runs the opener's callback first and removes
 * the window afterwards.
 */
#include "game/Windows/LevelUpWindow.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Facebook/FBMethods.h"
#include "engine/Facebook/FBMobileMethods.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/System/DeviceType.h"
#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/WindowManager.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Numbers.h"
#include "platform/Tweens/Tween.h"

namespace BosswickCom {
namespace {

constexpr double ENTRANCE_SECONDS = 1.5;
constexpr std::string_view SHARE_NAME = "PurrweedBosswick";
/// The game's page on the social network, under the network's address.
constexpr std::string_view CANVAS_PAGE = "/apps/purrweedbosswick/";

constexpr std::uint32_t CARD_SPACING = 5;
// Used twice: between the heart and the board, and between the board and the gallery.
constexpr double BOARD_GAP = 6;
// Extra space above the gallery for the text that each card carries over its upper edge.
constexpr double UNLOCKED_ROOM = 30;
constexpr double ITEM_BOX = 110;
constexpr double PICTURE_MARGIN = 7;
constexpr double ARROW_GAP = 6;

std::string ShareDescription(std::uint32_t level)
{
    return Text(Strings::SHARE_LEVEL_REQUEST_TEXT).Filled({level}).Text();
}

// The label, a blank and the plain number, so level 7 ends in " 7".
std::string ShareCaption(std::uint32_t level)
{
    return Text(Strings::LVLTEXT).Text() + " " + std::to_string(level);
}

// The path brings its own leading slash, so the two parts are joined with nothing between them.
std::string CanvasPage()
{
    return Configuration::Current().socialAddress + std::string(CANVAS_PAGE);
}

} // namespace

// The gallery is one row of two cards and gets no pager here, so the order in which AddCards fills
// it decides which cards are seen.
LevelUpWindow::LevelUpWindow(std::uint32_t level, Callback<> callback)
    : _level(level), _callback(std::move(callback)), _panel(AddPanel("LevelUpScreen")),
      _board(Clip::Create("StatsIncreaseBoard")), _gallery(New<ObjectGallery>(1, 2, CARD_SPACING, CARD_SPACING))
{
    // Must run before SetupStatsIncreaseBoard, which leaves the gallery off the panel when it
    // finds no cards in it.
    AddCards();
    SetupStatsIncreaseBoard();

    Sprite& heart = _panel->Child("lvlUpHeart");
    // Moves the heart from where the panel's artwork places it to Y 0 within 1.5 seconds; whatever
    // is added to the heart moves along.
    Tween::Of(heart, ENTRANCE_SECONDS).To(Property::Y, 0);
    Sprite& close = heart.Child("closeBtn");
    close.SetHandCursor(true);
    close.OnClick({this, &LevelUpWindow::On_Close});
    // The device is asked once, while the window is built, and the chosen handler stays bound to
    // the button.
    const Listener share = DeviceType::isMobile() ? Listener{this, &LevelUpWindow::FacebookShare_MobileClicked}
                                                  : Listener{this, &LevelUpWindow::FacebookShare_Clicked};
    heart.AddChild(New<SpriteAsButton>(heart.Child("shareBtn"), share));
    AudioManager::Instance().playSoundFX(AudioConstants::LEVEL_UP);
}

/// The tools, then the weapons, then the buyers that this very level unlocks, each list from its end.
void LevelUpWindow::AddCards()
{
    // Walking from the end puts the last matching entry first. If a level unlocks one tool and two
    // weapons, the tool and the later weapon in the list take the two places.
    for (auto tool = FarmManager::Instance().FarmTools().rbegin(); tool != FarmManager::Instance().FarmTools().rend();
         ++tool)
        if ((*tool)->LevelUnlocked() == _level)
            AddCard((*tool)->ID(), (*tool)->Name_ID(), FarmManager::GetSprite((*tool)->ID()));
    for (auto weapon = WeaponsManager::Instance().Weapons().rbegin();
         weapon != WeaponsManager::Instance().Weapons().rend(); ++weapon)
        if ((*weapon)->LevelUnlocked() == _level)
            AddCard((*weapon)->ID(), (*weapon)->Name(), WeaponsManager::GetSprite((*weapon)->ID()));
    const auto& buyers = SellPurrweedManager::Instance().SellPurrweedItems();
    for (auto buyer = buyers.rbegin(); buyer != buyers.rend(); ++buyer)
        if ((*buyer)->LvlUnlocked() == _level)
            AddCard((*buyer)->ID(), (*buyer)->Name_ID(), SellPurrweedManager::GetSprite((*buyer)->ID()));
}

/// A frame with the name on its strip, "UnlockedText" just above it, and the picture in a box in its middle.
void LevelUpWindow::AddCard(std::uint32_t id, std::string_view nameKey, const Ref<Sprite>& picture)
{
    const Ref<Clip> card = Clip::Create("SquareFrameMD");
    TextField& name = card->Child("nameFrame").Field("nameTF");
    SetLabel(name, Text(nameKey));
    name.SetAutoSize(AutoSize::Center);
    // Fitting comes after the text and its format are set, since it works on the width they
    // produce; the 8 keeps the name off the strip's edges.
    TextFieldHelper::FitTextWidth(name, card->Child("nameFrame").Width() - 8);

    const Ref<TextField> unlocked = card->AddChild(New<TextField>());
    SetLabel(*unlocked, Text(Strings::UNLOCKED_TEXT));
    unlocked->SetAutoSize(AutoSize::Left);
    // The card's top is its Y 0, so a text 20 high goes to Y -20 and ends exactly on the edge. The
    // height is read after the label is set, because it depends on it.
    unlocked->SetY(-unlocked->Height());
    CenterX(*unlocked, 0, card->Width());

    const double nameBottom = card->Child("nameFrame").Height();
    const Ref<Clip> box = card->AddChild(Clip::Create("ItemBackground"));
    box->SetSize(ITEM_BOX, ITEM_BOX);
    // Centred in the area below the name strip only. With a card 200 high and a strip of 30, the
    // area is 170 high and the box starts at 30 + (170 - 110) / 2 = 60.
    CenterIn(*box, {0, nameBottom, card->Width(), card->Height() - nameBottom});
    // Without a picture the card is still added, with an empty box.
    if (picture) {
        card->AddChild(*picture);
        // 110 less a margin of 7 on both sides leaves a picture 96 wide and high.
        picture->SetSize(ITEM_BOX - 2 * PICTURE_MARGIN, ITEM_BOX - 2 * PICTURE_MARGIN);
        CenterIn(*picture, box->Bounds());
    }
    _gallery->AddItem(std::to_string(id), *card);
}

/// The account's amounts as they are before the results are applied, and the gains of this level.
void LevelUpWindow::SetupStatsIncreaseBoard()
{
    // The amounts come from the account and the gains from the level's row; they are shown side by
    // side and not added up.
    const AccountStats& stats = AccountManager::Instance().Account()->Stats();
    const Ref<LevelObject> row = LevelManager::Instance().getLevelObj(_level);
    ShowGain({"healthTF", "healthAmountTF", "increaseHealthTF", Strings::HEALTH_TEXT}, stats.MaxHealth(),
             row->Health());
    ShowGain({"attackTF", "attackAmountTF", "increaseAttackTF", Strings::ATTACK_TEXT}, stats.Attack(), row->Attack());
    ShowGain({"defenseTF", "defenseAmountTF", "increaseDefenseTF", Strings::DEFENSE_TEXT}, stats.Defense(),
             row->Defense());

    Sprite& heart = _panel->Child("lvlUpHeart");
    const Rect panel = heart.Child("panel").Bounds();
    _board->SetY(heart.Child("heart").Bounds().Bottom() + BOARD_GAP);
    CenterX(*_board, panel.x, panel.width);
    heart.AddChild(*_board);
    // A level that unlocks nothing shows the board alone; the gallery is then neither created nor
    // attached.
    if (_gallery->Length() == 0)
        return;
    _gallery->CreateGallery();
    heart.AddChild(*_gallery);
    // Each card's "UnlockedText" stands above the card, and so above the gallery's top.
    _gallery->SetY(_board->Bounds().Bottom() + BOARD_GAP + UNLOCKED_ROOM);
    CenterX(*_gallery, panel.x, panel.width);
}

/// The label, the amount and the gain of one stat, with an arrow beside a gain above 0.
void LevelUpWindow::ShowGain(const BoardLine& line, double amount, std::uint32_t gain)
{
    const TextAsset label = Text(line.key);
    SetLabel(_board->Field(line.label), label);
    TextField& amountField = _board->Field(line.amount);
    // The label is set only for its style, and the number then replaces its text. In the other
    // order the label would overwrite the number. The gain field below works the same way.
    SetLabel(amountField, label);
    amountField.SetText(NumberToText(amount));
    TextField& gainField = _board->Field(line.gain);
    SetLabel(gainField, label);
    gainField.SetText(std::to_string(gain));
    if (gain == 0)
        return;
    const Ref<Clip> arrow = _board->AddChild(Clip::Create("UpStatsArrow"));
    // Placed by the width of the digits, not of the field, so it has to follow SetText. A field at
    // X 100 with text 20 wide puts the arrow at 100 + 20 + 6 = 126.
    arrow->SetPosition(gainField.X() + gainField.TextWidth() + ARROW_GAP,
                       gainField.Y() + (gainField.Height() - arrow->Height()) / 2);
}

void LevelUpWindow::FacebookShare_Clicked()
{
    FBMethods::PostToWall(std::string(SHARE_NAME), ShareDescription(_level), ShareCaption(_level),
                          LinkNames::WEB_BANNER.Url(), CanvasPage());
}

void LevelUpWindow::FacebookShare_MobileClicked()
{
    FBMobileMethods::PostToWall(std::string(SHARE_NAME), ShareDescription(_level), ShareCaption(_level),
                                LinkNames::WEB_BANNER.Url(), CanvasPage());
}

/// The opener hears of it while the window is still there.
void LevelUpWindow::On_Close()
{
    AudioManager::Instance().playSoundFX(AudioConstants::CLOSE_BUTTON_CLICK);
    // Emptying the member before the call means that a second close, even one caused by the
    // callback itself, finds nothing left to call. The local copy keeps the callback alive while
    // it runs.
    const Callback<> callback = std::exchange(_callback, nullptr);
    if (callback)
        callback();
    Close();
}

} // namespace BosswickCom

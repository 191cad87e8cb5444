#include "game/UI/CharacterUI.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NameWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/StatsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Utf8.h"

#include <algorithm>
#include <limits>

namespace BosswickCom {
namespace {

constexpr std::string_view ELLIPSIS = "...";

/// The plate runs off the stage's left edge, and its frame takes the right: the lines keep clear of both.
constexpr double LINE_MARGIN = 12;

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

const AccountStats& Stats()
{
    return Account().Stats();
}

/// "Lv.12 Tom"
std::string NameText()
{
    return Text(Strings::LVLTEXT).Text() + std::to_string(Stats().Level()) + " " + Account().Name();
}

/// The title of the band that holds the rank; empty when none does.
std::string RankTitle()
{
    const Ref<RankReward> band = RankRewardsManager::Instance().GetReward(Stats().Rank());
    return band ? Text(band->NameID()).Text() : "";
}

/// Empty for a maximum of 0, and never beyond its frame.
double Share(double value, double maximum)
{
    return maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0;
}

/// As a label shows: in device fonts, with the default drop shadow.
void Style(TextField& field, const TextFormat& format)
{
    field.SetFormat(format);
    field.SetEmbedsFonts(false);
    FilterHelper::dropShadowFilter(field);
}

void ShowBar(Sprite& clip, std::string_view numbersName, std::string_view barName, double value, double maximum)
{
    clip.Field(numbersName).SetText(NumberToText(value) + "/" + NumberToText(maximum));
    clip.Child(barName).SetScaleX(Share(value, maximum));
}

/// Its label and the format of its numbers come from the same key.
void StyleBar(Sprite& clip, std::string_view labelName, std::string_view numbersName, std::string_view key)
{
    TextField& label = clip.Field(labelName);
    SetLabel(label, Text(key));
    label.SetAutoSize(AutoSize::Center);
    Style(clip.Field(numbersName), Text(key).Format());
}

void SetButtonLabel(Sprite& button, std::string_view key)
{
    TextField& field = button.Field("tf");
    SetLabel(field, Text(key));
    TextFieldHelper::FitTextWidth(field, button.Width());
}

/// Shortens a line that wraps by a character at a time, ending in "...", until it takes one line.
void ShortenToOneLine(TextField& field)
{
    while (field.LineCount() > 1 && field.Text() != ELLIPSIS) {
        const std::string& text = field.Text();
        const std::size_t kept = Utf8::Length(text) > 4 ? Utf8::Length(text) - 4 : 0;
        field.SetText(Utf8::Slice(text, 0, kept) + std::string(ELLIPSIS));
    }
}

} // namespace

CharacterUI::CharacterUI() : _board(Clip::Create("CharacterBoard"))
{
    TextField& name = NameLine();
    Style(name, Text(Strings::LVLTEXT).Sized(22).Format());
    name.SetText(NameText());
    FitLine(name);
    FilterHelper::glowFilter(name, "339933", 1, 4, 4, 3);

    TextField& rank = RankLine();
    Style(rank, Text(Strings::RANK_TEXT).Sized(20).Format());
    rank.SetText(RankTitle());
    FitLine(rank);
    FilterHelper::glowFilter(rank, "ff0000", 1, 4, 4, 3);

    StyleBar(_board->Child("healthMc"), "HpTF", "totalHealthTF", Strings::HPTEXT);
    StyleBar(_board->Child("staminaMc"), "StaTF", "totaStaminaTF", Strings::STATEXT);
    StyleBar(_board->Child("ExpMc"), "ExpTF", "expTotalTF", Strings::EXPTEXT);
    ShowNumbers();
    ShowExperience(false);

    WireButtons();
    FilterHelper::dropShadowFilter(_board);
    AddChild(*_board);
    AddPortrait();
    ShowMark();
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, {this, &CharacterUI::Stats_Changed});
}

void CharacterUI::RemoveAll()
{
    EventManager::removeStaticListener(AccountManager::STATS_CHANGED, {this, &CharacterUI::Stats_Changed});
    RemoveChildren();
}

void CharacterUI::ShowNumbers()
{
    const AccountStats& stats = Stats();
    ShowBar(_board->Child("healthMc"), "totalHealthTF", "healthBar", stats.Health(), stats.MaxHealth());
    ShowBar(_board->Child("staminaMc"), "totaStaminaTF", "staminaBar", stats.Stamina(), stats.MaxStamina());
}

/// Both numbers are running totals, so the bar shows the share of the next level's total. At the top of the
/// table the board first reads "max", and after a change the locale's word for it.
void CharacterUI::ShowExperience(bool isRefresh)
{
    Sprite& clip = _board->Child("ExpMc");
    TextField& numbers = clip.Field("expTotalTF");
    const double next = LevelManager::Instance().GetNextLevelExp(Stats().Level());
    if (next < std::numeric_limits<double>::max())
        return ShowBar(clip, "expTotalTF", "expBar", Stats().ExperiencePoints(), next);
    if (isRefresh) {
        const TextAsset max = Text(Strings::MAX_TEXT);
        numbers.SetFormat(max.Format());
        numbers.SetText(max.Text() + "/" + max.Text());
    } else {
        numbers.SetText("max/max");
    }
    clip.Child("expBar").SetScaleX(1);
}

/// Its middle on the stats button's top right corner.
void CharacterUI::ShowMark()
{
    const bool waits = Stats().UnallocatedStats() > 0;
    if (waits == static_cast<bool>(_mark))
        return;
    if (!waits) {
        RemoveChild(*std::exchange(_mark, nullptr));
        return;
    }
    const Sprite& button = *_statsBtn;
    _mark = AddChild(Clip::Create("ExclamationPoint"));
    _mark->SetSize(20, 50);
    _mark->SetPosition(button.X() + button.Width() - 10, button.Y() - 25);
}

/// Directly left of the health bar, as high as its three bars.
void CharacterUI::AddPortrait()
{
    const Sprite& health = _board->Child("healthMc");
    const Ref<Clip> square = AddChild(Clip::Create("ItemBackground"));
    square->SetPosition(health.X() - square->Width(), health.Y());
    FilterHelper::dropShadowFilter(square);
    if (const Ref<Bitmap> cat = CatsManager::Instance().GetImage(Account().CatID())) {
        cat->SetSize(square->Width() - 10, square->Height() - 10);
        cat->SetPosition(5, 5);
        FilterHelper::dropShadowFilter(cat);
        square->AddChild(*cat);
    }
}

void CharacterUI::WireButtons()
{
    Sprite& rename = _board->Child("renameBtn");
    SetButtonLabel(rename, Strings::RENAME_BTN_TEXT);
    FilterHelper::glowFilter(rename.Field("tf"), "ff0000", 1, 4, 4, 2);
    _board->AddChild(New<SpriteAsButton>(rename, Listener(this, &CharacterUI::ReNameBtn_Clicked)));

    _statsBtn = &_board->Child("statsBtn");
    SetButtonLabel(*_statsBtn, Strings::STATS_BTNTEXT);
    _statsBtn->Field("tf").SetTakesPointer(false);
    _board->AddChild(New<SpriteAsButton>(*_statsBtn, Listener(this, &CharacterUI::StatsBtn_Clicked)));
}

void CharacterUI::FitLine(TextField& line) const
{
    line.SetX(LINE_MARGIN);
    TextFieldHelper::FitTextWidth(line, _board->Width() - 2 * LINE_MARGIN);
}

void CharacterUI::Stats_Changed()
{
    TextField& name = NameLine();
    name.SetText(NameText());
    name.SetAutoSize(AutoSize::Center);
    FitLine(name);
    ShortenToOneLine(name);

    RankLine().SetText(RankTitle());
    ShowNumbers();
    ShowExperience(true);
    ShowMark();
}

void CharacterUI::StatsBtn_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    OpenWindow<StatsWindow>();
}

void CharacterUI::ReNameBtn_Clicked()
{
    if (Stats().Currency().GoldFish() < RENAME_COST) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(Text(Strings::RENAME_CONFIRM_TEXT).Filled({RENAME_COST}),
                            Payload{{"id", Account().ID()}, {"token", Account().Token()}},
                            PayloadCallback(this, &CharacterUI::ConfirmRename_Complete)));
}

void CharacterUI::ConfirmRename_Complete(const Payload& payload)
{
    WindowManager::Instance().CreateWindow(
        *New<NameWindow>(payload, PayloadCallback(this, &CharacterUI::Name_Complete)));
}

/// The server makes the rename and its charge.
void CharacterUI::Name_Complete(const Payload& payload)
{
    AccountManager::Instance().RenameAccount(payload, {this, &CharacterUI::Rename_Complete});
}

/// From the account that the reply rebuilt, and neither fitted nor shortened.
void CharacterUI::Rename_Complete()
{
    NameLine().SetText(NameText());
}

} // namespace BosswickCom

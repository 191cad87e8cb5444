/*
 * Plays the results as a chain in which the completion of each tween starts the next: crop, then
 * cash, then experience. The tweens move the window's own number fields, and their update
 * callbacks copy these into the text fields and the bar. Experience runs in segments of one level
 * each, pausing at a level-up window whose callback starts the next segment. The account's
 * statistics are replaced only when the count ends, so until then the window works from its own
 * copies of level and experience. Continue stays hidden until that point.
 */
#include "game/Windows/ResultsWindow.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/SellPurrweedContent.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/LevelUpWindow.h"
#include "game/Windows/StatsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"
#include "platform/Tweens/Tween.h"

#include <cmath>
#include <limits>

namespace BosswickCom {
namespace {

// Keys under which `EmpireManager` is asked for the production bonus shown beside each figure.
constexpr std::string_view EXPERIENCE_HOLDING = "1";
constexpr std::string_view CASH_HOLDING = "2";
constexpr std::string_view PURRWEED_HOLDING = "3";

constexpr double PURRWEED_SECONDS = 1;
constexpr double CASH_SECONDS = 1;
// Shorter than the cash count, so the bag has landed before the figure stops.
constexpr double CASH_PICTURE_SECONDS = 0.8;
constexpr double LEVEL_SECONDS = 2;
constexpr double PICTURE_START_SCALE = 1.5;
constexpr double PICTURE_START_DEPTH = 300;
constexpr double PICTURE_SCALE = 0.5;

const AccountStats& Stats()
{
    return AccountManager::Instance().Account()->Stats();
}

/// The table has no level above this one.
bool IsTopLevel(double nextLevelExp)
{
    // The largest double stands for "no next level", so it has to be tested before the value is
    // shown or used as a target.
    return nextLevelExp == std::numeric_limits<double>::max();
}

// Tweens pass through fractions; 12.6 shows as 13.
std::string Whole(double amount)
{
    return NumberToText(std::round(amount));
}

void Style(TextField& field, const TextFormat& format)
{
    field.SetFormat(format);
    field.SetEmbedsFonts(false);
    FilterHelper::dropShadowFilter(field);
}

/// Flies in from in front of the panel and settles at a third of its size.
void FlyIn(DisplayObject& picture, double seconds)
{
    Tween::Of(picture, seconds)
        .To(Property::DEPTH, 0)
        .To(Property::SCALE_X, PICTURE_SCALE)
        .To(Property::SCALE_Y, PICTURE_SCALE);
}

// The pose from which `FlyIn` starts. It must be set first, as `FlyIn` gives only the end values.
void Hold(DisplayObject& picture)
{
    picture.SetScale(PICTURE_START_SCALE);
    picture.SetDepth(PICTURE_START_DEPTH);
}

} // namespace

// Members are initialised in the order of their declaration, so `_level` must stay declared before
// `_nextlevelExp`, which is looked up with it.
ResultsWindow::ResultsWindow(Value accStats, double exp, double purrweed, double cash,
                             ScreenChange::Switch screenSwitch)
    : _panel(AddPanel("ResultsScreen")), _currentExp(Stats().ExperiencePoints()), _level(Stats().Level()),
      _expTotalGain(exp), _cashTotalGain(cash), _nextlevelExp(LevelManager::Instance().GetNextLevelExp(_level)),
      _accountStats(std::move(accStats)), _screenSwitch(screenSwitch)
{
    SetTitle(*_panel, Text(Strings::RESULTS_TEXT));
    FilterHelper::dropShadowFilter(_panel->Child("nameHolder").Field("tf"));
    Sprite& button = _panel->Child("continueBtn");
    SetLabel(button.Field("tf"), Text(Strings::CONTINUE_TEXT));

    TextField& purrweedField = _panel->Field("purrweedAmtTf");
    Style(purrweedField, Text(Strings::PURRWEED_AMT_FORMAT).Format());
    purrweedField.SetText("0");
    TextField& cashField = _panel->Field("cashAmtTf");
    TextAsset cashText = Text(Strings::CASHTEXT).Sized(32);
    cashText.Format().color = 0xFFFF00;
    Style(cashField, cashText.Format());
    cashField.SetText("0");
    Sprite& experience = _panel->Child("expMc");
    Style(experience.Field("ExpTF"), Text(Strings::EXPTEXT).Format());
    Style(experience.Field("expTotalTF"), Text(Strings::EXPTEXT).Format());

    AddBonusTag(purrweedField, PURRWEED_HOLDING);
    AddBonusTag(cashField, CASH_HOLDING);
    AddBonusTag(experience, EXPERIENCE_HOLDING);

    // Gives the bar its starting state while hidden; it appears once the cash count completes.
    ShowExperience();
    experience.SetVisible(false);
    _continue = _panel->AddChild(New<SpriteAsButton>(button, Listener{this, &ResultsWindow::Continue_Clicked}));
    _continue->SetVisible(false);

    Hold(_panel->Child("purrweed"));
    DisplayObject& cashBag = _panel->Child("cashBag");
    Hold(cashBag);
    cashBag.SetVisible(false);
    StartPurrweedTween(purrweed);
}

void ResultsWindow::Remove()
{
    // Without this, a running count could go on to its completion callback and start the next
    // stage of a removed window.
    Tween::KillAllOf(*this);
    _continue->RemoveAllListeners();
    Window::Remove();
}

/// "+12%" right of what it raises, centred on it: the bonus of an empire holding, or "+%" without the holding.
void ResultsWindow::AddBonusTag(const DisplayObject& beside, std::string_view holding)
{
    const Ref<Clip> tag = _panel->AddChild(Clip::Create("SaleTag"));
    TextField& percent = tag->Field("saleTF");
    SetLabel(percent, Text(Strings::SALE_TEXT));
    percent.SetText("+" + EmpireManager::Instance().GetProductionTotal(std::string(holding)) + "%");
    const Rect area = beside.Bounds();
    // A figure at y 100 and 40 high puts a tag 20 high at y 110.
    tag->SetPosition(area.Right(), area.y + (area.height - tag->Height()) / 2);
}

void ResultsWindow::ShowExperience()
{
    if (IsTopLevel(_nextlevelExp))
        return ShowTopLevel();
    Sprite& experience = _panel->Child("expMc");
    experience.Field("expTotalTF").SetText(Whole(_currentExp) + "/" + NumberToText(_nextlevelExp));
    // 150 of 600 scales the bar to 0.25. A requirement of 0 gives an empty bar instead of a
    // division by zero, and the clamp keeps the bar within its frame.
    experience.Child("expBar").SetScaleX(_nextlevelExp > 0 ? std::clamp(_currentExp / _nextlevelExp, 0.0, 1.0) : 0);
}

/// Never the largest number, which is only the table's sign that no level lies above.
void ResultsWindow::ShowTopLevel()
{
    Sprite& experience = _panel->Child("expMc");
    const TextAsset max = Text(Strings::MAX_TEXT);
    TextField& numbers = experience.Field("expTotalTF");
    numbers.SetFormat(max.Format());
    numbers.SetText(max.Text() + "/" + max.Text());
    experience.Child("expBar").SetScaleX(1);
}

void ResultsWindow::StartPurrweedTween(double purrweed)
{
    FlyIn(_panel->Child("purrweed"), PURRWEED_SECONDS);
    // Counts from 0, so crop sold, at -30 for example, runs downwards to -30. The cash stage waits
    // for this count, not for the picture.
    Tween::Of(*this, PURRWEED_SECONDS)
        .To(Property(&ResultsWindow::_purrweedAmt), purrweed)
        .OnUpdate({this, [this] { _panel->Field("purrweedAmtTf").SetText(Whole(_purrweedAmt)); }})
        .OnComplete({this, &ResultsWindow::StartCashTween});
}

void ResultsWindow::StartCashTween()
{
    DisplayObject& cashBag = _panel->Child("cashBag");
    cashBag.SetVisible(true);
    FlyIn(cashBag, CASH_PICTURE_SECONDS);
    Tween::Of(*this, CASH_SECONDS)
        .To(Property(&ResultsWindow::_cashAmt), _cashTotalGain)
        .OnUpdate({this, [this] { _panel->Field("cashAmtTf").SetText(Whole(_cashAmt)); }})
        .OnComplete({this, [this] {
                         // The experience block is shown before its count begins, so that the
                         // first segment is seen from its start.
                         _panel->Child("expMc").SetVisible(true);
                         StartExpTween();
                     }});
}

/// One level's segment of the bar: up to the next level, or as far as the gain goes. Runs again as each level-up
/// window closes.
void ResultsWindow::StartExpTween()
{
    if (IsTopLevel(_nextlevelExp)) {
        ShowTopLevel();
        return ApplyStats(false);
    }
    // With 80 points, a gain of 50 and the next level at 100, the segment runs to 100 and needs
    // 20. A gain of exactly 20 also reaches the level, leaving a last segment that runs from 0 to
    // 0 and then completes.
    const bool reaches = _currentExp + _expTotalGain >= _nextlevelExp;
    // Worked out now, because by the time `Level_Reached` subtracts it the tween has moved
    // `_currentExp` to the target.
    _expNeeded = reaches ? _nextlevelExp - _currentExp : 0;
    Tween::Of(*this, LEVEL_SECONDS)
        .To(Property(&ResultsWindow::_currentExp), reaches ? _nextlevelExp : _currentExp + _expTotalGain)
        .OnUpdate({this, &ResultsWindow::ShowExperience})
        .OnComplete({this, reaches ? &ResultsWindow::Level_Reached : &ResultsWindow::Count_Complete});
}

/// The bar starts empty in the new level, and the count waits for its level-up window.
void ResultsWindow::Level_Reached()
{
    // Takes off what the finished segment used: from a gain of 50 with 20 needed, 30 remain for
    // the new level.
    _expTotalGain -= _expNeeded;
    _levelUp = true;
    _currentExp = 0;
    ++_targetLevel;
    // Looked up after `_targetLevel` is raised and before the display is refreshed, so that the
    // empty bar is shown against the new level's requirement. `_level` itself stays at the
    // starting level, and the sum of the two is the level reached.
    _nextlevelExp = LevelManager::Instance().GetNextLevelExp(_level + _targetLevel);
    ShowExperience();
    WindowManager::Instance().CreateWindow(
        *New<LevelUpWindow>(_level + _targetLevel, Callback<>{this, &ResultsWindow::StartExpTween}));
}

void ResultsWindow::Count_Complete()
{
    // Passes on whether any segment reached a level, since the last one always stops short.
    ApplyStats(_levelUp);
}

/// Continue shows first, so that a block that cannot be read leaves the player a way on.
void ResultsWindow::ApplyStats(bool isLevelUpToFollow)
{
    _continue->SetVisible(true);
    // With no statistics block the account stays as it is, and neither the world reset nor the
    // statistics window follows.
    if (_accountStats.IsNone())
        return;
    AccountManager::Instance().ChangeStats(_accountStats);
    if (!isLevelUpToFollow)
        return;
    // What depends on the level, such as the locks of the map, is built again.
    EventManager::StaticDispatchEvent(SellPurrweedContent::RESET_WORLD);
    OpenWindow<StatsWindow>();
}

void ResultsWindow::Continue_Clicked()
{
    // A second click must not close the window again or ask for the screen change twice.
    _continue->RemoveAllListeners();
    AudioManager::Instance().playSoundFX(AudioConstants::CLOSE_BUTTON_CLICK);
    // Copied to a local before `Close`, and captured by value in an unowned callback, so that the
    // later change relies on nothing in this window.
    const ScreenChange::Switch next = _screenSwitch;
    Close();
    // The window is gone: a change asked for during a transition must still be made.
    if (next)
        ScreenManager::Instance().AfterTransition(Callback<>::Unowned([next] { next(); }));
}

} // namespace BosswickCom

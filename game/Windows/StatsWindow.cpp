/*
 * Spreads free stat points over four stats on the client and sends the result, or a paid reset, to
 * the server. A press on a plus or minus button starts a hold, which a release or the frame
 * listener turns into steps. Each step changes `_distribution` first, then the amounts and the
 * visibility of the buttons. Saving and resetting both go through `Send`, and a reply as well as a
 * failure ends in `ShowAccount`, which starts again from the account's own figures.
 */
#include "game/Windows/StatsWindow.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Core/Run.h"
#include "platform/Data/Numbers.h"

namespace BosswickCom {
namespace {

/// One stat's line of the window, in the order of `StatDistribution::Stat`.
struct StatLine
{
    std::string_view label;
    std::string_view key;
    std::string_view amount;
    std::string_view plus;
    std::string_view minus;
    std::string_view parameter; ///< Of the save request, which carries the points and not what they buy.
    double perPoint;
    // Reads the saved figure, without pending points. A lambda that captures nothing converts to
    // this plain pointer, which lets the table be a constant.
    double (*account)(const AccountStats& stats);
};

// A row's index is cast to `Stat` and also picks the pending count, so the table needs one row for
// each of the `STATS` counts.
constexpr std::array<StatLine, StatDistribution::STATS> LINES{{
    {"healthTF", Strings::HEALTH_TEXT, "healthAmountTF", "healthPlusBtn", "healthMinusBtn", "hp", 10,
     [](const AccountStats& stats) { return static_cast<double>(stats.MaxHealth()); }},
    {"staminaTF", Strings::STAMINA_TEXT, "staminaAmountTF", "staminaPlusBtn", "staminaMinusBtn", "sta", 1,
     [](const AccountStats& stats) { return static_cast<double>(stats.MaxStamina()); }},
    {"attackTF", Strings::ATTACK_TEXT, "attackAmountTF", "attackPlusBtn", "attackMinusBtn", "attack", 1,
     [](const AccountStats& stats) { return stats.Attack(); }},
    {"defenseTF", Strings::DEFENSE_TEXT, "defenseAmountTF", "defensePlusBtn", "defenseMinusBtn", "defense", 1,
     [](const AccountStats& stats) { return stats.Defense(); }},
}};

// Needs an account to be present. It is looked up on each call and not kept, so a caller reads the
// figures as they are now.
const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

std::uint32_t AccountFreePoints()
{
    return Account().Stats().UnallocatedStats();
}

/// The stat of a plus or minus button, by its name.
std::optional<StatDistribution::Stat> StatOf(const Sprite& button, bool isPlus)
{
    // "staminaPlusBtn" gives index 1, `Sta`, when `isPlus` is true, and nothing when it is false.
    // Callers use that to tell the two kinds of button apart.
    for (std::size_t stat = 0; stat < LINES.size(); ++stat)
        if (button.Name() == (isPlus ? LINES[stat].plus : LINES[stat].minus))
            return static_cast<StatDistribution::Stat>(stat);
    return std::nullopt;
}

bool IsPlus(const Sprite& button)
{
    return StatOf(button, true).has_value();
}

} // namespace

StatsWindow::StatsWindow() : _panel(AddPanel("StatsScreen")), _distribution(AccountFreePoints())
{
    for (const StatLine& line : LINES) {
        SetLabel(_panel->Field(line.label), Text(line.key));
        // The stat's name is only a first text here: `ShowAccount` below writes the number over
        // it, so it has to run after these labels are set. The same goes for "skillPointAmountTF".
        SetLabel(_panel->Field(line.amount), Text(line.key));
        for (const std::string_view name : {line.plus, line.minus}) {
            Button(name).SetOnePiece(true);
            Button(name).SetHandCursor(true);
        }
    }
    SetLabel(_panel->Field("skillPointsTF"), Text(Strings::SKILLPOINTS_TEXT));
    SetLabel(_panel->Field("skillPointAmountTF"), Text(Strings::SKILLPOINTS_TEXT));
    SetLabel(_panel->Field("resetTf"), Text(Strings::RESET_TEXT));
    Sprite& save = _panel->Child("saveSettingBtn");
    SetLabel(save.Field("tf"), Text(Strings::SAVE_SETTINGS_TEXT));
    Sprite& reset = _panel->Child("resetBtn");
    reset.Field("costTF").SetText(std::to_string(RESET_COST));

    _panel->AddChild(New<SpriteAsButton>(save, Listener{this, &StatsWindow::SaveSettings_Clicked}));
    _panel->AddChild(New<SpriteAsButton>(reset, Listener{this, &StatsWindow::ResetStats_Clicked}));
    ShowAccount();

    AddListener(Events::ADDED_TO_STAGE, {this, &StatsWindow::Added_ToStage});
    _panel->AddChild(New<SpriteAsButton>(_panel->Child("helpBtn"), Listener{this, &StatsWindow::On_Help}));
    Sprite& close = _panel->Child("closeBtn");
    close.SetHandCursor(true);
    close.OnClick({this, &StatsWindow::On_Close});
}

// The frame and stage listeners sit on the window itself, and the base class only removes
// children, so both have to be taken off here.
void StatsWindow::Remove()
{
    EndHold();
    RemoveListener(Events::ADDED_TO_STAGE, {this, &StatsWindow::Added_ToStage});
    Window::Remove();
}

/// As the account stands, with nothing pending: what opening shows, and what a reply or a failure leaves.
void StatsWindow::ShowAccount()
{
    // Replaced before anything is drawn, because the amounts, the free points and the plus buttons
    // below are all read from it.
    _distribution = StatDistribution(AccountFreePoints());
    for (std::size_t stat = 0; stat < LINES.size(); ++stat)
        ShowAmount(static_cast<Stat>(stat));
    ShowFreePoints();
    ShowMinusButtons(false);
    ShowPlusButtons(_distribution.UnallocatedStats() > 0);
}

// Shows the saved figure plus what the pending points would add. With a maximum health of 100 and
// 3 points pending, that is 100 + 10 * 3 = 130.
void StatsWindow::ShowAmount(Stat stat)
{
    const StatLine& line = LINES[stat];
    const double amount = line.account(Account().Stats()) + line.perPoint * _distribution.Pending(stat);
    _panel->Field(line.amount).SetText(NumberToText(amount));
}

void StatsWindow::ShowFreePoints()
{
    _panel->Field("skillPointAmountTF").SetText(std::to_string(_distribution.UnallocatedStats()));
}

/// A hidden button takes no press, and a held one that hides stops repeating.
void StatsWindow::ShowButton(Sprite& button, bool isShown)
{
    // Comes before the button is hidden, so `EndHold` still finds it visible and puts its press
    // listener back; the removal further down then takes that off again.
    if (!isShown && _held == &button)
        EndHold();
    button.SetVisible(isShown);
    // A held button that stays visible keeps its release listeners and gets its press listener
    // back from `EndHold`. Adding one here would undo what `Button_Pressed` set up.
    if (_held == &button)
        return;
    // Removed in both cases before it is added, so showing a button that is already shown does not
    // leave it with two listeners.
    button.RemoveListener(Events::PRESS, {this, &StatsWindow::Button_Pressed});
    if (isShown)
        button.AddListener(Events::PRESS, {this, &StatsWindow::Button_Pressed});
}

void StatsWindow::ShowPlusButtons(bool isShown)
{
    for (const StatLine& line : LINES)
        ShowButton(Button(line.plus), isShown);
}

void StatsWindow::ShowMinusButtons(bool isShown)
{
    for (const StatLine& line : LINES)
        ShowButton(Button(line.minus), isShown);
}

/// One pointer holds one button at a time, so one press time serves them all.
void StatsWindow::Button_Pressed(Event& event)
{
    Sprite& button = event.CurrentTarget<Sprite>();
    // Finishes a hold that is still open on another button. It must run before `_held` is set,
    // since it clears that field.
    EndHold();
    _pressTime = Now();
    _held = &button;
    // While held, the button listens for release and pointer-out in place of press; `EndHold`
    // swaps them back.
    button.RemoveListener(Events::PRESS, {this, &StatsWindow::Button_Pressed});
    button.AddListener(Events::RELEASE, {this, &StatsWindow::Button_Released});
    button.AddListener(Events::POINTER_OUT, {this, &StatsWindow::Button_Left});
    AddListener(Events::FRAME, {this, &StatsWindow::Frame_Entered});
}

/// A short click makes one step, and a hold one more than it repeated.
void StatsWindow::Button_Released()
{
    // Taken out before `EndHold` empties `_held`, as the step below still needs the button.
    const Ref<Sprite> button = _held.Get();
    EndHold();
    if (button && CanStep(*button))
        Step(*button);
}

// Sliding off the button cancels the press: leaving before the delay has passed changes no points.
void StatsWindow::Button_Left()
{
    EndHold();
}

void StatsWindow::Frame_Entered()
{
    // The wait must be exceeded, not just reached: a press at 5000 does not repeat at 6000, but
    // does on the first frame after that, and then on each further frame.
    if (_held && Now() - _pressTime > HOLD_DELAY)
        Step(*_held);
}

// May be called with nothing held, as `Remove` and `On_Close` do; it then only takes off the frame
// listener.
void StatsWindow::EndHold()
{
    const Ref<Sprite> button = std::exchange(_held, nullptr).Get();
    RemoveListener(Events::FRAME, {this, &StatsWindow::Frame_Entered});
    if (!button)
        return;
    button->RemoveListener(Events::RELEASE, {this, &StatsWindow::Button_Released});
    button->RemoveListener(Events::POINTER_OUT, {this, &StatsWindow::Button_Left});
    // A hidden button must stay without a press listener, the rule that `ShowButton` keeps.
    if (button->IsVisible())
        button->AddListener(Events::PRESS, {this, &StatsWindow::Button_Pressed});
}

/// A plus button while a point is free; a minus button while its own stat has a point pending, so that no count
/// goes below 0.
bool StatsWindow::CanStep(const Sprite& button) const
{
    if (IsPlus(button))
        return _distribution.UnallocatedStats() > 0;
    // A button that matches no line has no stat and cannot step.
    const std::optional<Stat> stat = StatOf(button, false);
    return stat && _distribution.Pending(*stat) > 0;
}

void StatsWindow::Step(const Sprite& button)
{
    if (const std::optional<Stat> stat = StatOf(button, true))
        return IncreaseStats(*stat);
    if (const std::optional<Stat> stat = StatOf(button, false))
        DecreaseStats(*stat);
}

void StatsWindow::IncreaseStats(Stat stat)
{
    // With no point free, nothing is redrawn and no sound plays.
    if (!_distribution.Allocate(stat))
        return;
    ShowAmount(stat);
    Sprite& minus = Button(LINES[stat].minus);
    if (!minus.IsVisible())
        ShowButton(minus, true);
    ShowFreePoints();
    // Spending the last point hides all plus buttons. If one of them is being held, `ShowButton`
    // ends that hold, so the repeating stops by itself.
    if (_distribution.UnallocatedStats() == 0)
        ShowPlusButtons(false);
    AudioManager::Instance().playSoundFX(AudioConstants::PAGE_BTN_CLICK);
}

void StatsWindow::DecreaseStats(Stat stat)
{
    // Read before `Free`, which raises the count to at least 1 and would hide that it had been 0.
    const bool wasNoneFree = _distribution.UnallocatedStats() == 0;
    if (!_distribution.Free(stat))
        return;
    ShowAmount(stat);
    // Also ends the hold when this minus button is the one repeating.
    if (_distribution.Pending(stat) == 0)
        ShowButton(Button(LINES[stat].minus), false);
    // The plus buttons are hidden only while no point is free, so they need showing again just on
    // the step from 0 to 1.
    if (wasNoneFree)
        ShowPlusButtons(true);
    ShowFreePoints();
    if (_distribution.AllocatedStats() == 0)
        ShowMinusButtons(false);
    AudioManager::Instance().playSoundFX(AudioConstants::PAGE_BTN_CLICK);
}

void StatsWindow::SaveSettings_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const std::uint32_t allocated = _distribution.AllocatedStats();
    // Checked against the account as it is now, not as it was when the points were moved. With 5
    // points allocated and only 3 still free on the account, nothing is sent and the pending
    // points stay on show.
    if (allocated == 0 || allocated > AccountFreePoints())
        return;
    Record parameters{{"id", Account().ID()}};
    // Stats without pending points are sent too: 2 points in health and 1 in attack give hp 2, sta
    // 0, attack 1, defense 0.
    for (std::size_t stat = 0; stat < LINES.size(); ++stat)
        parameters.Set(LINES[stat].parameter, _distribution.Pending(static_cast<Stat>(stat)));
    parameters.Set("token", Account().Token());
    Send(LinkNames::ALLOCATE_STATS, parameters);
}

void StatsWindow::ResetStats_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    WindowManager& windows = WindowManager::Instance();
    // Exactly 500 goldfish are enough. Nothing is deducted on this side; the account changes only
    // through the reply.
    if (Account().Stats().Currency().GoldFish() < RESET_COST) {
        windows.CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    // The payload holds the complete request, which `Confirm_Reset` passes on to `Send` unchanged.
    windows.CreateWindow(*New<ConfirmWindow>(Text(Strings::RESET_CONFIRM_TEXT).Filled({RESET_COST}),
                                             Payload{{"id", Account().ID()}, {"token", Account().Token()}},
                                             PayloadCallback{this, &StatsWindow::Confirm_Reset}));
}

void StatsWindow::Confirm_Reset(const Payload& payload)
{
    Send(LinkNames::RESET_STATS, payload);
}

void StatsWindow::Send(const ServerAddress& script, const Record& parameters)
{
    // Set before the two callbacks are made, since each copies `_loading` at that moment.
    _loading = LoadingWindow::Open();
    DataBaseManager::Instance().UrlRequestJSON(script, parameters, Stats_Complete(), Stats_Failed());
}

/// The statistics change also when the window has gone; only a window that is still there shows them.
JsonCallback StatsWindow::Stats_Complete()
{
    return JsonCallback::Unowned([window = Weak<StatsWindow>(this), loading = _loading](const Value& reply) {
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
        // Applied before the window is redrawn, because `ShowAccount` reads the account.
        ReplyChanges(reply).Stats().Apply();
        if (window)
            window->ShowAccount();
    });
}

/// Reported without a label, and the pending points are dropped.
FailureCallback StatsWindow::Stats_Failed()
{
    return FailureCallback::Unowned([window = Weak<StatsWindow>(this), loading = _loading](const std::string& error) {
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
        ReportError("", error);
        if (window)
            window->ShowAccount();
    });
}

void StatsWindow::Added_ToStage(Event& event)
{
    // Makes the tutorial step a matter of the first time on stage only.
    event.RemoveThisListener();
    TutorialManager::Instance().ShowStep(&TutorialManager::StatsComplete, Strings::STATS_HELP_TEXT, Strings::OK_TEXT);
}

void StatsWindow::On_Help()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(Strings::STATS_HELP_TEXT)));
}

/// What was not saved is lost.
void StatsWindow::On_Close()
{
    // Goes before the loop, because it gives a held button its press listener back, which the loop
    // then removes with the others.
    EndHold();
    for (const StatLine& line : LINES)
        for (const std::string_view name : {line.plus, line.minus})
            Button(name).RemoveListener(Events::PRESS, {this, &StatsWindow::Button_Pressed});
    AudioManager::Instance().playSoundFX(AudioConstants::CLOSE_BUTTON_CLICK);
    Close();
}

} // namespace BosswickCom

/*
 * Shows a cop encounter and turns the player's choice into a server request: the data of a fight
 * through BattleManager, or a flight whose reply carries the account's new statistics. Both paths
 * keep their loading window in _loading, and while that is set Attack does nothing. The reply
 * callbacks hold this window weakly: they do the account or battle work first or instead, and
 * touch the window only if it is still there. A finished flight closes the window, whether it
 * succeeded or not, while a failed fight leaves it open.
 */
#include "game/Windows/CopRiskWindow.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/StaminaShopWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double BOX_SIZE = 100;
constexpr double PICTURE_SIZE = 90;
constexpr double TITLE_GAP = 8; ///< Between the title strip and the picture's box.
constexpr double FIGURE_SIZE = 26;

const BosswickAccount& Account()
{
    // Dereferenced without a check, so an account must be loaded before this window is built.
    return *AccountManager::Instance().Account();
}

/// Whole amounts, as the player sees them; a fraction of cash is no loss.
struct Holdings
{
    std::uint32_t cash, purrweed;

    static Holdings Now()
    {
        const BosswickCurrency& currency = Account().Stats().Currency();
        // Clamped before the cast, because converting a double outside the target's range is
        // undefined. Cash of 99.9 becomes 99, and -3.5 becomes 0.
        return {static_cast<std::uint32_t>(std::clamp<double>(currency.Cash(), 0, UINT32_MAX)), currency.Purrweed()};
    }
};

/// What was lost, or 0 for what rose.
std::uint32_t Loss(std::uint32_t before, std::uint32_t after)
{
    // The comparison keeps the unsigned subtraction from wrapping. From 100 to 70 the loss is 30;
    // from 100 to 130 it is 0, not 4294967266.
    return before > after ? before - after : 0;
}

/// Centred across the area, with its top at `y`. Where its bottom lies.
double PlaceUnder(DisplayObject& part, const Rect& across, double y)
{
    CenterX(part, across.x, across.width);
    part.SetY(y);
    // The result is the next part's `y`, which is how ShowCop stacks its parts without knowing
    // their heights beforehand.
    return y + part.Height();
}

} // namespace

CopRiskWindow::CopRiskWindow(Ref<Cop> cop, std::uint32_t quantity)
    : _cop(std::move(cop)), _quantity(quantity), _panel(AddPanel("CopRiskScreen"))
{
    SetTitle(*_panel, Text(Strings::COPS_ON_TO_YOU_TEXT));
    ShowCop();
    SetLabel(_panel->Child("attackBtn").Field("tf"), Text(Strings::ATTACK_TEXT));
    SetLabel(_panel->Child("fleeBtn").Field("tf"), Text(Strings::FLEE_TEXT));
    _attack = _panel->AddChild(
        New<SpriteAsButton>(_panel->Child("attackBtn"), Listener{this, &CopRiskWindow::Attack_Clicked}));
    _flee =
        _panel->AddChild(New<SpriteAsButton>(_panel->Child("fleeBtn"), Listener{this, &CopRiskWindow::Flee_Clicked}));
    Sprite& help = _panel->Child("helpBtn");
    help.SetHandCursor(true);
    help.OnClick({this, &CopRiskWindow::HelpBtn_Clicked});
}

void CopRiskWindow::Remove()
{
    // Help is hooked on the panel's own sprite and not through a SpriteAsButton, so it has to be
    // unhooked here with the same target and method that the constructor gave.
    _panel->Child("helpBtn").RemoveListener(Events::CLICK, {this, &CopRiskWindow::HelpBtn_Clicked});
    Window::Remove();
}

void CopRiskWindow::ShowCop()
{
    const Rect board = _panel->Child("board").Bounds();
    const Rect title = _panel->Child("nameHolder").Bounds();

    const Ref<Clip> box = _panel->AddChild(Clip::Create("ItemBackground"));
    box->SetSize(BOX_SIZE, BOX_SIZE);
    // With a title strip from 10 to 40, the box starts at 48 and the name under it at 148.
    double y = PlaceUnder(*box, board, title.y + title.height + TITLE_GAP);
    // There may be no picture for this cop. The box then stays empty and nothing below it moves,
    // as `y` comes from the box alone.
    if (const Ref<Sprite> picture = CopsManager::Instance().GetSprite(_cop->ID())) {
        picture->SetSize(PICTURE_SIZE, PICTURE_SIZE);
        CenterIn(*_panel->AddChild(picture), box->Bounds());
    }
    y = PlaceUnder(*_panel->AddChild(CardParts::Label(Text(_cop->Name_ID()))), box->Bounds(), y);

    // Built once: a potion bought while the window is open shows at the next encounter.
    const std::string stamina = NumberToText(Account().Stats().Stamina()) + "/" + NumberToText(_cop->StaminaCost());
    // Each pass starts where the last label ended. The third figure reads as stamina held over
    // stamina needed, such as 12/20.
    for (const TextAsset& figure : {Text(Strings::ATK_TEXT).Plus(" " + NumberToText(_cop->Attack())),
                                    Text(Strings::DEF_TEXT).Plus(" " + NumberToText(_cop->Defense())),
                                    Text(Strings::STATEXT).Plus(" " + stamina)})
        y = PlaceUnder(*_panel->AddChild(CardParts::Label(figure.Sized(FIGURE_SIZE))), board, y);
}

/// Not while the flight is asked for.
void CopRiskWindow::Attack_Clicked()
{
    if (_loading)
        return;
    const AccountStats& stats = Account().Stats();
    const std::uint32_t cost = _cop->StaminaCost();
    // Having exactly the cost is enough. For a cost of 20, stamina 25 starts the fight; stamina 5
    // of at most 15 gets a notice, since even a full bar would not do; stamina 5 of at most 30
    // leads to the shop.
    if (stats.Stamina() >= cost) {
        // Unhooked before the request goes out, so that a second click cannot ask for another
        // fight.
        _attack->RemoveAllListeners();
        _loading = LoadingWindow::Open();
        BattleManager::Instance().GetCopBattleData(Account().ID(), _cop, _quantity, CopBattleData_Complete(),
                                                   {this, &CopRiskWindow::CopBattleData_Failed});
    } else if (stats.MaxStamina() < cost) {
        WindowManager::Instance().CreateWindow(
            *New<NoticeWindow>(Text(Strings::NOT_ENOUGH_STAMINA_TEXT).Filled({cost})));
    } else {
        OpenWindow<StaminaShopWindow>();
    }
}

Callback<> CopRiskWindow::CopBattleData_Complete()
{
    return Callback<>::Unowned([window = Weak<CopRiskWindow>(this)] {
        BattleManager& battle = BattleManager::Instance();
        // Tested when the data arrives, not when it was asked for, since the window can go in
        // between.
        if (!window) {
            battle.AbandonFight();
            return battle.RemoveAllSquadMembers();
        }
        AudioManager::Instance().stopSong(AudioConstants::MOBSTER);
        if (window->_loading)
            WindowManager::Instance().RemoveWindow(*window->_loading);
        // The window leaves with the screen under it.
        ScreenChange::RollOverWhenFree<BattleScreen>();
    });
}

/// Attack takes no more clicks: only Flee is left.
void CopRiskWindow::CopBattleData_Failed()
{
    // Emptied before the removal, so that _loading no longer blocks anything and a repeated call
    // finds nothing to remove.
    if (const Ref<LoadingWindow> loading = std::exchange(_loading, nullptr))
        WindowManager::Instance().RemoveWindow(*loading);
}

void CopRiskWindow::Flee_Clicked()
{
    // Flee is dead from here on and _loading, set next, holds Attack back. Flee is never hooked
    // again, because both replies end by closing the window.
    _flee->RemoveAllListeners();
    // Opened before the two callbacks are made, as each takes its weak copy of _loading at the
    // moment it is built.
    _loading = LoadingWindow::Open();
    DataBaseManager::Instance().UrlRequestJSON(
        LinkNames::FLEE_FROM_COPS,
        {{"id", Account().ID()}, {"copId", std::to_string(_cop->ID())}, {"token", Account().Token()}},
        FleeFromCops_Complete(), FleeFromCops_Failed());
}

JsonCallback CopRiskWindow::FleeFromCops_Complete()
{
    return JsonCallback::Unowned([window = Weak<CopRiskWindow>(this), loading = Weak<LoadingWindow>(_loading),
                                  name = _cop->Name_ID()](const Value& reply) {
        // Read before ChangeStats, which puts the new statistics in place; afterwards the old
        // amounts could not be had. Cash going from 500 to 420 with purrweed staying at 12 is
        // reported as losses of 80 and 0.
        const Holdings before = Holdings::Now();
        // A reply without statistics raises here, and so ends as a failure.
        AccountManager::Instance().ChangeStats(reply["AccountStats"]);
        const Holdings after = Holdings::Now();
        WindowManager& windows = WindowManager::Instance();
        // Comes before the test of the window, so that the loading window goes even when nobody is
        // left to read the notice.
        if (loading)
            windows.RemoveWindow(*loading);
        if (!window)
            return;
        windows.CreateWindow(*New<NoticeWindow>(
            Text(Strings::FLEE_RESULTS_TEXT)
                .Filled({Text(name).Text(), Loss(before.cash, after.cash), Loss(before.purrweed, after.purrweed)})));
        windows.RemoveWindow(*window);
    });
}

FailureCallback CopRiskWindow::FleeFromCops_Failed()
{
    return FailureCallback::Unowned(
        [window = Weak<CopRiskWindow>(this), loading = Weak<LoadingWindow>(_loading)](const std::string& error) {
            WindowManager& windows = WindowManager::Instance();
            // A reply that raised in FleeFromCops_Complete did so before the loading window was
            // removed there, so it is still open and has to go here.
            if (loading)
                windows.RemoveWindow(*loading);
            ReportError("FleeFromCops_Failed: ", error);
            if (window)
                windows.RemoveWindow(*window);
        });
}

void CopRiskWindow::HelpBtn_Clicked()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(Strings::COP_RISK_HELP_TEXT)));
}

} // namespace BosswickCom

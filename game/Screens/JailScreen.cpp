#include "game/Screens/JailScreen.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "engine/Maths/Constants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"
#include "platform/Tweens/Tween.h"

namespace BosswickCom {
namespace {

constexpr double MARGIN = 10;
constexpr double COUNTDOWN_GAP = 16; ///< Under the currency bar.
constexpr double BUY_OUT_GAP = 24;   ///< Between the countdown and the buy-out button, which keeps clear of the poster.
constexpr double COST_SIZE = 24;
constexpr Color COST_COLOR = 0x000000;
/// As long as start-up waits before it tries again.
constexpr double RELEASE_RETRY_SECONDS = 15;

BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

Payload AccountPayload()
{
    return {{"id", Account().ID()}, {"token", Account().Token()}};
}

} // namespace

JailScreen::JailScreen()
{
    const std::optional<Jailobject>& jail = Account().Jail();
    if (!jail || !jail->LeaveTime())
        throw Error("The jail screen needs a jail record with a leave time.");
    _leaveCost = jail->Leavecost();

    AddChild(Clip::Create("LockedupBG"))->SetCached(true);
    AddHelpButton();
    _currency = AddChild(New<CurrencyUI>());

    _countdown = AddChild(New<JailUI>(Callback<>{this, &JailScreen::JailTime_Complete}));
    CenterX(*_countdown, 0, Constants::ScreenDimensions.X);
    _countdown->SetY(_currency->Height() + COUNTDOWN_GAP);

    AddBuyOutButton();
    AddShop();
    _help->OnClick({this, &JailScreen::HelpBtn_Clicked});
}

void JailScreen::AddHelpButton()
{
    _help = AddChild(Clip::Create("HelpBtn"));
    _help->SetPosition(Constants::ScreenDimensions.X - _help->Width() - MARGIN, MARGIN);
    _help->SetHandCursor(true);
}

/// Right of the countdown and level with its middle, with "GetOutNowText" over it.
void JailScreen::AddBuyOutButton()
{
    _buyOutButton = Clip::Create("BuyBtnGoldfish");
    TextField& cost = _buyOutButton->Field("costTF");
    TextAsset price = Text(Strings::PRICE_FORMAT).Sized(COST_SIZE);
    price.Format().color = COST_COLOR;
    price.Format().align = Align::Center;
    cost.SetFormat(price.Format());
    cost.SetText(NumberToText(_leaveCost));
    cost.SetEmbedsFonts(false);
    cost.SetTakesPointer(false);
    FitInBox(cost);

    const Rect countdown = _countdown->Bounds();
    _buyOutButton->SetPosition(countdown.x + countdown.width + BUY_OUT_GAP,
                               countdown.y + (countdown.height - _buyOutButton->Height()) / 2);
    _buyOut = AddChild(New<SpriteAsButton>(*AddChild(_buyOutButton), Listener{this, &JailScreen::BuyOut_Clicked}));

    const TextAsset heading = Text(Strings::GET_OUT_NOW_TEXT);
    const Ref<TextField> label = AddChild(TextFieldHelper::CreateTextBox(heading.Text(), heading.Format()));
    label->SetTakesPointer(false);
    FilterHelper::dropShadowFilter(*label);
    CenterX(*label, _buyOutButton->X(), _buyOutButton->Width());
    label->SetY(_buyOutButton->Y() - label->Height());
}

/// Across the stage, under the countdown.
void JailScreen::AddShop()
{
    _shop = AddChild(New<ShopContent>());
    CenterX(*_shop, 0, Constants::ScreenDimensions.X);
    _shop->SetY(_countdown->Y() + _countdown->Height());
}

void JailScreen::unload()
{
    _help->RemoveListener(Events::CLICK, {this, &JailScreen::HelpBtn_Clicked});
    _currency->RemoveAll();
    _countdown->RemoveAll();
    _shop->RemoveAll();
    Tween::KillAllOf(*this);
    GameScreen::unload();
}

void JailScreen::JailTime_Complete()
{
    // A server that keeps failing is reported once, not at every try.
    RequestRelease(LinkNames::REMOVE_ACCOUNT_FROM_JAIL.Url(), AccountPayload(), {this, &JailScreen::AskAgainLater},
                   !_isReleaseFailing);
}

/// A release that failed, or that the server's clock found early, is asked for again: a player without the goldfish
/// to buy out would otherwise sit at zero until the next start.
void JailScreen::AskAgainLater(bool hasFailed)
{
    _isReleaseFailing = hasFailed;
    Tween::DelayedCall(*this, RELEASE_RETRY_SECONDS, {this, &JailScreen::JailTime_Complete});
}

/// The goldfish are counted at the click, so that those just bought in the shop below count too.
void JailScreen::BuyOut_Clicked()
{
    if (Account().Stats().Currency().GoldFish() < _leaveCost) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(Text(Strings::LEAVE_JAIL_CONFIRM_TEXT).Filled({_leaveCost}), AccountPayload(),
                            PayloadCallback(this, &JailScreen::Confirm_BuyOut)));
}

void JailScreen::Confirm_BuyOut(const Payload& payload)
{
    RequestRelease(LinkNames::REMOVE_ACCOUNT_FROM_JAIL_WITH_GOLDFISH.Url(), payload);
}

void JailScreen::HelpBtn_Clicked()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(Strings::LEAVE_JAIL_HELP_TEXT)));
}

void JailScreen::RequestRelease(std::string_view script, const Payload& payload, const Callback<bool>& stillJailed,
                                bool reportsFailure)
{
    const Ref<LoadingWindow> loading = LoadingWindow::Open();
    DataBaseManager::Instance().UrlRequestJSON(std::string(script), payload, LeaveJail_Complete(loading, stillJailed),
                                               LeaveJail_Failed(loading, stillJailed, reportsFailure));
}

JsonCallback JailScreen::LeaveJail_Complete(const Ref<LoadingWindow>& loading, const Callback<bool>& stillJailed)
{
    return JsonCallback::Unowned(
        [screen = Weak<JailScreen>(this), loading = Weak<LoadingWindow>(loading), stillJailed](const Value& reply) {
            // A reply without either block raises here, and so ends as a failure, having changed nothing.
            const bool isInJail = Reply::FirstRow(reply, "Jail").Flag("isInJail");
            if (loading)
                WindowManager::Instance().RemoveWindow(*loading);
            AccountManager::Instance().ChangeStats(reply["AccountStats"]);
            if (isInJail)
                return stillJailed(false);
            // Of two releases, such as a buy-out that crossed the end of the term, only the first leads to the town.
            const bool wasJailed = Account().Jail().has_value();
            Account().Jail(std::nullopt);
            if (wasJailed && screen)
                ScreenChange::RollOverWhenFree<GamePlayingScreen>();
        });
}

FailureCallback JailScreen::LeaveJail_Failed(const Ref<LoadingWindow>& loading, const Callback<bool>& stillJailed,
                                             bool isReported)
{
    return FailureCallback::Unowned(
        [loading = Weak<LoadingWindow>(loading), stillJailed, isReported](const std::string& error) {
            if (loading)
                WindowManager::Instance().RemoveWindow(*loading);
            if (isReported)
                ReportError("LeaveJail_Failed: ", error);
            stillJailed(true);
        });
}

} // namespace BosswickCom

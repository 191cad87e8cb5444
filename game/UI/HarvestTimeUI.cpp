/*
 * Counts down to the account's payment time, asks the server for the payout at zero and starts
 * over from the reply. Finishing early for goldfish takes a second path, through a confirm window,
 * but ends in the same reply step. That step updates the account first and then restarts the
 * countdown from the new payment time. The panel may be removed while a request is under way, so
 * the reply holds it only weakly.
 */
#include "game/UI/HarvestTimeUI.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/StringHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double FINISH_BUTTON_SIZE = 40;

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

Payload AccountPayload()
{
    return {{"id", Account().ID()}, {"token", Account().Token()}};
}

/// The remainder's number fields, which follow the size of their text about its centre.
void StyleNumber(TextField& field)
{
    field.SetFormat(Text(Strings::TIME_FORMAT).Format());
    field.SetAutoSize(AutoSize::Center);
    FilterHelper::dropShadowFilter(field);
    FilterHelper::glowFilter(field, "00FFCC");
}

} // namespace

HarvestTimeUI::HarvestTimeUI() : _holder(AddChild(Clip::Create("HarvestTimeHolder")))
{
    StyleNumber(_holder->Field("MinutesTf"));
    StyleNumber(_holder->Field("SecondsTf"));
    SetLabel(_holder->Field("minTf"), Text(Strings::MINUTES_TEXT));
    SetLabel(_holder->Field("secTf"), Text(Strings::SECONDS_TEXT));
    AddTitle();

    const Ref<Clip> plus = Clip::Create("PlusButton");
    plus->SetSize(FINISH_BUTTON_SIZE, FINISH_BUTTON_SIZE);
    // Centred, with half a button's height left below: in a holder 200 by 120 the button lies at
    // 80, 60 and ends at 100.
    plus->SetPosition((_holder->Width() - FINISH_BUTTON_SIZE) / 2, _holder->Height() - 1.5 * FINISH_BUTTON_SIZE);
    _finishButton =
        _holder->AddChild(New<SpriteAsButton>(*plus, Listener(this, &HarvestTimeUI::Finish_HarvestTime_Clicked)));
    StartCountdown();
}

void HarvestTimeUI::RemoveAll()
{
    // A removed panel can still be alive while someone holds it, so the weak reference alone would
    // not keep a late reply from starting a new countdown.
    _isRemoved = true;
    _finishButton->RemoveAllListeners();
    RemoveCountDownTimer();
    RemoveChildren();
}

/// Its middle lies on the holder's top edge.
void HarvestTimeUI::AddTitle()
{
    const TextAsset title = Text(Strings::HARVEST_TIME_TEXT).Plus(" ");
    const Ref<TextField> field = TextFieldHelper::CreateTextBox(title.Text(), title.Format());
    field->SetAutoSize(AutoSize::Center);
    field->SetPosition((_holder->Width() - field->Width()) / 2, -field->Height() / 2);
    field->SetTakesPointer(false);
    FilterHelper::dropShadowFilter(field);
    FilterHelper::glowFilter(field, "ff0000");
    _holder->AddChild(*field);
}

void HarvestTimeUI::StartCountdown()
{
    const Date now = ServerTimeManager::Instance().CurrDate();
    const Date pay = Account().Stats().Currency().PaymentTime();
    // A payment time equal to now counts as due.
    if (!(pay > now))
        return CountDownTimer_Complete();
    CountDownTo(now, pay);
}

/// A reply whose payment time has come already is asked again a second later, as a countdown from zero would: at
/// once, a server that is not ready to pay would be asked without end.
void HarvestTimeUI::CountAgain()
{
    const Date now = ServerTimeManager::Instance().CurrDate();
    // With a payment time 5 seconds past, this counts from now to now instead of over a negative
    // span.
    CountDownTo(now, std::max(now, Account().Stats().Currency().PaymentTime()));
}

void HarvestTimeUI::CountDownTo(Date now, Date pay)
{
    // The replies to a payout and to a finish can both come in, and each starts a countdown;
    // without this the earlier one would keep its listeners and ask for the payout as well.
    RemoveCountDownTimer();
    _countdown = New<CountDownDateTimer>(now, pay);
    ShowRemainder();
    _countdown->Start();
    _countdown->AddListener(Events::CHANGE, {this, &HarvestTimeUI::CountDownTimer_Changed});
    _countdown->AddListener(Events::COMPLETE, {this, &HarvestTimeUI::CountDownTimer_Complete});
}

void HarvestTimeUI::RemoveCountDownTimer()
{
    if (!_countdown)
        return;
    // These pairs must match the ones added in CountDownTo, or a dropped countdown could still
    // call the panel.
    _countdown->RemoveListener(Events::CHANGE, {this, &HarvestTimeUI::CountDownTimer_Changed});
    _countdown->RemoveListener(Events::COMPLETE, {this, &HarvestTimeUI::CountDownTimer_Complete});
    _countdown->Stop();
    _countdown = nullptr;
}

/// Minutes and seconds only: the hours and days of a longer wait are not shown.
void HarvestTimeUI::ShowRemainder()
{
    const TimeObject& left = _countdown->Time();
    // Only the seconds are padded: 5 minutes and 7 seconds show as 5 and 07.
    _holder->Field("MinutesTf").SetText(std::to_string(left.Minutes));
    _holder->Field("SecondsTf").SetText(StringHelper::TwoDigits(left.Seconds));
}

void HarvestTimeUI::CountDownTimer_Changed()
{
    ShowRemainder();
}

void HarvestTimeUI::CountDownTimer_Complete()
{
    // The finished countdown stays in place until the reply replaces it through CountDownTo.
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::UPDATE_PURRWEED_AND_PAYTIME, AccountPayload(),
                                               PurrweedAndPaytime_Complete());
}

JsonCallback HarvestTimeUI::PurrweedAndPaytime_Complete()
{
    // The statistics must change also when the panel has gone, but only a live panel counts again.
    return JsonCallback::Unowned([panel = Weak<HarvestTimeUI>(this)](const Value& reply) {
        // This must come first, since CountAgain reads the new payment time from the account. A
        // panel removed during the change is still caught by the test below.
        AccountManager::Instance().ChangeStats(reply["AccountStats"]);
        if (panel && !panel->_isRemoved)
            panel->CountAgain();
    });
}

void HarvestTimeUI::Finish_HarvestTime_Clicked()
{
    // Exactly 500 goldfish are enough; with 499 the notice opens and nothing is asked.
    if (Account().Stats().Currency().GoldFish() < FINISH_HARVEST_COST) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    // The values fill the text in this order: the production amount, then the cost.
    const TextAsset offer = Text(Strings::FINISH_HARVEST_CONFIRM_TEXT)
                                .Filled({FarmManager::Instance().TotalProductionAmount(), FINISH_HARVEST_COST});
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(offer, AccountPayload(), PayloadCallback(this, &HarvestTimeUI::Confirm_FinishHarvest)));
}

void HarvestTimeUI::Confirm_FinishHarvest(const Payload& payload)
{
    // Otherwise the count could reach zero and ask for the payout while the finish is still
    // awaited. It is null when the payment was due at opening and no reply has come yet.
    if (_countdown)
        _countdown->Stop();
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::FINISH_HARVEST_WITH_GOLDFISH, payload,
                                               PurrweedAndPaytime_Complete());
}

} // namespace BosswickCom

/*
 * Shows the lottery's figures and sells entries to it. A click on the enter button checks the
 * cash, a quantity window then completes the payload, and Quantity_Complete sends it to the
 * server. The reply updates the managers first, and the window, if it still exists, redraws its
 * figures from them. A flag blocks new clicks from the moment of sending until either reply
 * callback clears it.
 */
#include "game/Windows/LotteryWindow.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LotteryManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/QuantityWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

#include <cmath>
#include <limits>

namespace BosswickCom {
namespace {

constexpr double TITLE_SIZE = 32;
constexpr double FEE_SIZE = 28;

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

// Fetched from the manager on each use and not kept, so a redraw after a reply reads what the
// manager holds by then.
const LotteryData& Lottery()
{
    return *LotteryManager::Instance().LotteryInfo();
}

/// The label, a blank and the value, shrunk where a long value would be cut off.
void SetLine(TextField& field, std::string_view key, std::string_view value)
{
    SetLabel(field, Text(key).Plus(" ").Plus(value));
    FitInBox(field);
}

/// A number in the style of that key.
void SetAmount(TextField& field, const TextAsset& style, double amount)
{
    SetLabel(field, style);
    // Replaces the label's text but keeps its style, and must come before the fitting, which has
    // to measure the final number.
    field.SetText(NumberToText(amount));
    FitInBox(field);
}

} // namespace

LotteryWindow::LotteryWindow() : _panel(AddPanel("LotteryScreen"))
{
    SetTitle(*_panel, Text(Strings::LOTTERY_TEXT).Sized(TITLE_SIZE));
    SetLine(_panel->Field("drawingDateTF"), Strings::DRAWING_DATE_TEXT, Lottery().DrawDate());
    SetLabel(_panel->Field("jackpotTF"), Text(Strings::JACKPOT_TEXT));
    SetLabel(_panel->Field("entryFeeTF"), Text(Strings::ENTRY_FEE_TEXT));
    SetAmount(_panel->Field("entryFeeAmtTf"), Text(Strings::CASH_FORMAT).Sized(FEE_SIZE), Lottery().EntryFee());
    // The same method fills these fields at the start and after an entry; the date and the fee
    // above are written only once.
    ResetLotteryAmount();

    Sprite& enter = _panel->Child("enterLottoBtn");
    SetLabel(enter.Field("tf"), Text(Strings::ENTRY_TEXT));
    _panel->AddChild(New<SpriteAsButton>(enter, Listener{this, &LotteryWindow::EnterLottery_Clicked}));
    WireClose(_panel->Child("closeBtn"));
}

void LotteryWindow::ResetLotteryAmount()
{
    SetLine(_panel->Field("pastWinnerTF"), Strings::PAST_WINNER_TEXT, Lottery().PastWinner());
    SetLine(_panel->Field("totalEntries"), Strings::TOTAL_ENTRIES_TEXT, NumberToText(Lottery().TotalEntries()));
    SetAmount(_panel->Field("jackpotAmtTF"), Text(Strings::PURRWEED_AMT_FORMAT), Lottery().JackPotAmount());
}

void LotteryWindow::EnterLottery_Clicked()
{
    if (_isEntering)
        return;
    const double cash = Account().Stats().Currency().Cash();
    const std::uint32_t fee = Lottery().EntryFee();
    // Cash equal to the fee is enough for one entry: with a fee of 100, 100 passes and 99 gets the
    // notice.
    if (cash < fee) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT)));
        return;
    }
    // The account's id and token travel through the quantity window, and Quantity_Complete
    // receives the payload from there and sends it on unchanged.
    WindowManager::Instance().CreateWindow(*New<QuantityWindow>(
        Payload{{"id", Account().ID()}, {"token", Account().Token()}}, QuantityWindow::MostAffordable(cash, fee),
        PayloadCallback(this, &LotteryWindow::Quantity_Complete)));
}

void LotteryWindow::Quantity_Complete(const Payload& payload)
{
    // Set before the request goes out, so that a callback running at once could clear it and not
    // be overruled afterwards.
    _isEntering = true;
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::LOTTERY_ENTRY, payload, Entry_Complete(), Entry_Failed());
}

JsonCallback LotteryWindow::Entry_Complete()
{
    return JsonCallback::Unowned([window = Weak<LotteryWindow>(this)](const Value& reply) {
        // A block that cannot be read goes to the failure step, through the request layer, before anything has
        // changed.
        ReplyChanges(reply)
            .Stats()
            .Block("LotteryInfo", LotteryManager::Instance(), &LotteryManager::ReadInfo)
            .Rewards()
            .Apply();
        // The changes above apply with or without the window; only the flag and the redraw need
        // it.
        if (window) {
            window->_isEntering = false;
            window->ResetLotteryAmount();
        }
    });
}

FailureCallback LotteryWindow::Entry_Failed()
{
    return FailureCallback::Unowned([window = Weak<LotteryWindow>(this)](const std::string& error) {
        ReportError("LotteryWindow.Entry_Failed: ", error);
        // The flag has to be cleared here too, or the enter button would stay deaf after a failed
        // request.
        if (window)
            window->_isEntering = false;
    });
}

} // namespace BosswickCom

#pragma once

#include "engine/Net/BaseWebRequest.h"
#include "game/Windows/ConfirmWindow.h"

namespace BosswickCom {

/// The running lottery, and tickets for cash. The window stays open after an entry, with the new figures.
class LotteryWindow : public Window
{
public:
    LotteryWindow();

private:
    void EnterLottery_Clicked();
    void Quantity_Complete(const Payload& payload);
    /// Bound to no window, since the cash and the lottery change also when it has gone.
    JsonCallback Entry_Complete();
    FailureCallback Entry_Failed();
    /// The past winner, the entries and the jackpot, which each entry may change.
    void ResetLotteryAmount();

    Ref<Clip> _panel;
    /// The cash shown does not yet count an entry that is out, so another would be paid from the same cash.
    bool _isEntering = false;
};

} // namespace BosswickCom

#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/TimerManager/CountDownDateTimer.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Interfaces/IRemovable.h"
#include "game/Windows/ConfirmWindow.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The minutes and seconds until the next crop payout, which it asks for when they are up, and a button that
/// finishes the harvest at once for goldfish.
///
/// It counts, or waits for the payout's reply (showing 0 and 00), or waits for the finish's reply (stopped where it
/// was). Each reply hands the statistics on and counts again towards the new payment time.
class HarvestTimeUI : public Sprite, public IRemovable
{
public:
    static constexpr std::uint32_t FINISH_HARVEST_COST = 500;

    HarvestTimeUI();

    /// No countdown runs after it, also when a reply comes later. Such a reply still changes the statistics.
    void RemoveAll() override;

private:
    void AddTitle();
    /// Asks for the payout at once when its time has come.
    void StartCountdown();
    void CountAgain();
    void CountDownTo(Date now, Date pay);
    void RemoveCountDownTimer();
    void ShowRemainder();
    void CountDownTimer_Changed();
    void CountDownTimer_Complete();
    /// The step of both replies, which outlives the panel.
    JsonCallback PurrweedAndPaytime_Complete();
    void Finish_HarvestTime_Clicked();
    void Confirm_FinishHarvest(const Payload& payload);

    Ref<Clip> _holder;
    Ref<CountDownDateTimer> _countdown;
    Ref<SpriteAsButton> _finishButton;
    bool _isRemoved = false;
};

} // namespace BosswickCom

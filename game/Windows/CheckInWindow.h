#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Objects/CheckInReward.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// This month's calendar with a mark on each day of a check-in, the day's check-in, and the rewards for checking in
/// often.
class CheckInWindow : public Window
{
public:
    CheckInWindow();

    /// Also empties both galleries. The close button goes with the children.
    void Remove() override;

private:
    /// The calendar: a cell a day, seven to a row, day 1 in the first whatever its weekday.
    void SetupGallery();
    Ref<Sprite> DayCell(std::uint32_t day);
    /// The rewards with the smallest ids, as many as the row holds.
    void SetupRewards();
    Ref<Sprite> RewardCell(const CheckInReward& reward);
    void ResetRewardsGallery();

    void CheckIn_Clicked();
    /// Bound to no window: the check-ins are the player's even when the window has gone.
    JsonCallback CheckIn_Complete();
    static void CheckIn_Failed(const std::string& error);
    /// The marks of the days that the check-ins now hold, and the rewards row once one of them is reached.
    void ShowCheckIns();

    void ClaimRewards_Clicked(Event& event);
    JsonCallback RewardsClaim_Complete();
    FailureCallback RewardsClaim_Failed();

    Ref<Clip> _panel;
    Ref<ObjectGallery> _calendar;
    Ref<ObjectGallery> _rewards;
};

} // namespace BosswickCom

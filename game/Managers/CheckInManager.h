#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/CheckIn.h"
#include "game/Objects/CheckInReward.h"

namespace BosswickCom {

/// The days of this month on which the player checked in, and the rewards for checking in often. The check-in
/// window sends the requests and hands their blocks to the resets.
class CheckInManager : public GameManager<CheckInManager>
{
public:
    CheckInManager() : GameManager("CheckInManager") {}

    void AddCheckIn(const Value& row);
    void AddCheckInRewards(const Value& row);
    void ClearCheckIns() { _checkIns.clear(); }
    void ClearCheckInRewards() { _rewards.clear(); }
    /// A missing block empties the list.
    void ResetCheckIns(const Value& rows) { ReadCheckIns(rows)(); }
    void ResetCheckInRewards(const Value& rows) { ReadCheckInRewards(rows)(); }
    /// Read the rows now, and give what puts them in place of the list; a missing block empties it.
    Change ReadCheckIns(const Value& rows);
    Change ReadCheckInRewards(const Value& rows);

    bool CheckDayCheckedIn(std::uint32_t day) const;
    /// By the server's day of the month, not the device's.
    bool HasCheckedInToday() const;

    Catalogue<CheckIn>& GetCheckIns() { return _checkIns; }
    Catalogue<CheckInReward>& CheckInRewards() { return _rewards; }

private:
    Catalogue<CheckIn> _checkIns;
    Catalogue<CheckInReward> _rewards;
};

} // namespace BosswickCom

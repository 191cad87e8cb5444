#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PendingCallbacks.h"
#include "game/Objects/DailyReward.h"

namespace BosswickCom {

/// The player's daily tasks. Many replies carry the whole list again, and each is applied through `ResetRewards`.
class DailyRewardsManager : public GameManager<DailyRewardsManager>
{
public:
    DailyRewardsManager() : GameManager("DailyRewardsManager") {}

    void AddDailyRewards(const Value& row);
    void ResetRewards(const Value& rows) { ReadRewards(rows)(); }
    /// Reads the rows now, and gives what puts them in place of the list.
    Change ReadRewards(const Value& rows);
    void RemoveAllRewards() { _rewards.clear(); }

    void ClaimReward(const std::string& rewardId, Callback<> success, Callback<> failure);
    void ClaimAllRewards(Callback<> success, Callback<> failure);

    bool RewardIsClaimable() const;
    Catalogue<DailyReward>& DailyRewards() { return _rewards; }

private:
    void Rewards_Complete(const Value& reply);
    void Rewards_Failed(const std::string& error);

    Catalogue<DailyReward> _rewards;
    PendingCallbacks<> _callbacks;
};

} // namespace BosswickCom

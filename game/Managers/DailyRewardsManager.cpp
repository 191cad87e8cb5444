/*
 * Holds the daily rewards and sends the two kinds of claim to the server. Both claims store their
 * callbacks in the same member and share the same reply handlers. A reply's changes to the rewards
 * and statistics are applied before the caller hears of success; a failed request is reported
 * first and then passed to the failure callback.
 */
#include "game/Managers/DailyRewardsManager.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/ReplyChanges.h"

#include <algorithm>

namespace BosswickCom {

void DailyRewardsManager::AddDailyRewards(const Value& row)
{
    _rewards.push_back(New<DailyReward>(Row(row)));
}

Change DailyRewardsManager::ReadRewards(const Value& rows)
{
    return Replacing(_rewards, rows, [](const Value& row) { return New<DailyReward>(Row(row)); });
}

void DailyRewardsManager::ClaimReward(const std::string& rewardId, Callback<> success, Callback<> failure)
{
    // An account must be present by now, since the pointer is followed without a test.
    const BosswickAccount& account = *AccountManager::Instance().Account();
    _callbacks.Store(std::move(success), std::move(failure));
    Server().UrlRequestJSON(
        LinkNames::CLAIM_DAILY_REWARD, {{"id", account.ID()}, {"rewardId", rewardId}, {"token", account.Token()}},
        {this, &DailyRewardsManager::Rewards_Complete}, {this, &DailyRewardsManager::Rewards_Failed});
}

void DailyRewardsManager::ClaimAllRewards(Callback<> success, Callback<> failure)
{
    const BosswickAccount& account = *AccountManager::Instance().Account();
    _callbacks.Store(std::move(success), std::move(failure));
    Server().UrlRequestJSON(LinkNames::CLAIM_ALL_DAILY_REWARD, {{"id", account.ID()}, {"token", account.Token()}},
                            {this, &DailyRewardsManager::Rewards_Complete},
                            {this, &DailyRewardsManager::Rewards_Failed});
}

void DailyRewardsManager::Rewards_Complete(const Value& reply)
{
    // Applied first, so that the success callback already sees the new list.
    ReplyChanges(reply).Rewards().Stats().Apply();
    _callbacks.Succeed();
}

void DailyRewardsManager::Rewards_Failed(const std::string& error)
{
    ReportError("DailiyRewardsManager.Rewards_Failed: ", error);
    _callbacks.Fail();
}

bool DailyRewardsManager::RewardIsClaimable() const
{
    // An empty list gives false.
    return std::any_of(_rewards.begin(), _rewards.end(), [](const auto& reward) { return reward->IsClaimable(); });
}

} // namespace BosswickCom

/*
 * Appends each row as a band, so a later row wins overlaps.
 */
#include "game/Managers/RankRewardsManager.h"

namespace BosswickCom {

void RankRewardsManager::AddReward(const Value& row)
{
    Guarded("Add Reward: ", [&] { _rewards.push_back(New<RankReward>(Row(row))); });
}

} // namespace BosswickCom

#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/RankReward.h"

namespace BosswickCom {

/// The bands of ranks, each with its title and reward. The rank reward itself is claimed by its window.
class RankRewardsManager : public GameManager<RankRewardsManager>
{
public:
    RankRewardsManager() : GameManager("RankRewardsManager") {}

    void AddReward(const Value& row);
    /// Where bands overlap, the later one; null when no band holds the rank.
    Ref<RankReward> GetReward(double rank) const
    {
        return FindLast(_rewards, [&](const RankReward& band) { return band.Holds(rank); });
    }

private:
    Catalogue<RankReward> _rewards;
};

} // namespace BosswickCom

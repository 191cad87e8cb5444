#pragma once

#include "engine/Net/BaseWebRequest.h"
#include "game/Objects/RankReward.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// What the player's rank pays, to be claimed: it has no close button, and goes only with a claim that succeeds.
class RankRewardsWindow : public Window
{
public:
    RankRewardsWindow();

    /// While the server's time is past the date of the next rank reward.
    static bool IsDue();

private:
    void Claim_Rewards_Clicked();
    /// Bound to no window: the statistics are the player's even when the town has gone.
    JsonCallback Claim_Reward_Complete();
    FailureCallback Claim_Reward_Failed();

    Ref<Clip> _panel;
    /// Null for a rank that no band holds, which shows nothing to gain and may still be claimed.
    Ref<RankReward> _reward;
};

} // namespace BosswickCom

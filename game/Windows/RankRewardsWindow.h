#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// What the player's rank pays, to be claimed: it has no close button, and goes only with a claim that succeeds.
class RankRewardsWindow : public Window
{
public:
    RankRewardsWindow();
};

} // namespace BosswickCom

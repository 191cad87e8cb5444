#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// The weapons, bought for cash up to as many of a kind as may be owned.
class WeaponsScreen : public FeatureScreen
{
public:
    WeaponsScreen();
};

} // namespace BosswickCom

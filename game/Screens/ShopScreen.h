#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// The goldfish packs, for real money.
class ShopScreen : public FeatureScreen
{
public:
    ShopScreen();
};

} // namespace BosswickCom

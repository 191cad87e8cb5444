#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// The pets: one to equip, more to unlock for goldfish, and levels bought for cash.
class PetsScreen : public FeatureScreen
{
public:
    PetsScreen();

    /// Plays the song of the town, unless one plays already.
    void update() override;
};

} // namespace BosswickCom

#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// The map of the crop's buyers, where the player sells purrweed for cash and experience, at the risk of cops.
class WorldMapScreen : public FeatureScreen
{
public:
    WorldMapScreen();
};

} // namespace BosswickCom

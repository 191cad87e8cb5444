#include "game/Screens/WorldMapScreen.h"

namespace BosswickCom {

WorldMapScreen::WorldMapScreen() : FeatureScreen("WorldBG") {}

} // namespace BosswickCom

#include "game/Screens/FarmScreen.h"

namespace BosswickCom {

FarmScreen::FarmScreen() : FeatureScreen("FarmBG") {}

} // namespace BosswickCom

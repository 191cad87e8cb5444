#include "game/Screens/EmpireScreen.h"

namespace BosswickCom {

EmpireScreen::EmpireScreen() : FeatureScreen("EmpireBG") {}

} // namespace BosswickCom

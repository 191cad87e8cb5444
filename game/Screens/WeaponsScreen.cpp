#include "game/Screens/WeaponsScreen.h"

namespace BosswickCom {

WeaponsScreen::WeaponsScreen() : FeatureScreen("WeaponsBG") {}

} // namespace BosswickCom

#include "game/Screens/PetsScreen.h"

namespace BosswickCom {

PetsScreen::PetsScreen() : FeatureScreen("OpponentScreenBG") {}

void PetsScreen::update() {}

} // namespace BosswickCom

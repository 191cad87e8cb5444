#include "game/Screens/ShopScreen.h"

namespace BosswickCom {

ShopScreen::ShopScreen() : FeatureScreen("ShopBG") {}

} // namespace BosswickCom

#include "game/Screens/OpponentsScreen.h"

namespace BosswickCom {

OpponentsScreen::OpponentsScreen() = default;

} // namespace BosswickCom

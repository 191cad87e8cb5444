#include "game/Screens/RaidsScreen.h"

namespace BosswickCom {

RaidsScreen::RaidsScreen() = default;

} // namespace BosswickCom

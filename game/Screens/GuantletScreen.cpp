#include "game/Screens/GuantletScreen.h"

namespace BosswickCom {

GuantletScreen::GuantletScreen() = default;

} // namespace BosswickCom

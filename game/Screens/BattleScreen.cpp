#include "game/Screens/BattleScreen.h"

namespace BosswickCom {

BattleScreen::BattleScreen() = default;

} // namespace BosswickCom

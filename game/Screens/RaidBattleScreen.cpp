#include "game/Screens/RaidBattleScreen.h"

namespace BosswickCom {

RaidBattleScreen::RaidBattleScreen() = default;

} // namespace BosswickCom

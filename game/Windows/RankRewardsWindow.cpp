#include "game/Windows/RankRewardsWindow.h"

namespace BosswickCom {

RankRewardsWindow::RankRewardsWindow() {}

} // namespace BosswickCom

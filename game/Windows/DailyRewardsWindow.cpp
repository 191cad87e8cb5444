#include "game/Windows/DailyRewardsWindow.h"

namespace BosswickCom {

DailyRewardsWindow::DailyRewardsWindow() {}

void DailyRewardsWindow::SetupGallery() {}

} // namespace BosswickCom

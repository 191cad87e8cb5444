#include "game/Windows/CheckInWindow.h"

namespace BosswickCom {

CheckInWindow::CheckInWindow() {}

} // namespace BosswickCom

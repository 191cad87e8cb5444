#include "game/Windows/SendItemsWindow.h"

namespace BosswickCom {

SendItemsWindow::SendItemsWindow() {}

} // namespace BosswickCom

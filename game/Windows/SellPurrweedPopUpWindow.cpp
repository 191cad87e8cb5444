#include "game/Windows/SellPurrweedPopUpWindow.h"

namespace BosswickCom {

SellPurrweedPopUpWindow::SellPurrweedPopUpWindow(const SellPurrweedItem&) {}

} // namespace BosswickCom

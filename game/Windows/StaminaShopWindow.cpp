#include "game/Windows/StaminaShopWindow.h"

namespace BosswickCom {

StaminaShopWindow::StaminaShopWindow() = default;

} // namespace BosswickCom

#include "game/Windows/CopRiskWindow.h"

namespace BosswickCom {

CopRiskWindow::CopRiskWindow(Ref<Cop>, std::uint32_t) {}

} // namespace BosswickCom

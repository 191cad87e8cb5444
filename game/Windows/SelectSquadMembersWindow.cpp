#include "game/Windows/SelectSquadMembersWindow.h"

namespace BosswickCom {

SelectSquadMembersWindow::SelectSquadMembersWindow(std::string, std::uint32_t) {}

} // namespace BosswickCom

#include "game/Windows/FriendInviteWindow.h"

namespace BosswickCom {

FriendInviteWindow::FriendInviteWindow() {}

} // namespace BosswickCom

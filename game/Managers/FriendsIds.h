#pragma once

#include "game/Namespace.h"

#include <string>

namespace BosswickCom {

/// What a request that names the player's friends who play sends as `friendsIds`: their ids from the last of the
/// list to the first, joined with commas and no blanks; empty when there are none. The server takes only these
/// as friends of the player, for a squad or a gift.
std::string FriendsIds();

} // namespace BosswickCom

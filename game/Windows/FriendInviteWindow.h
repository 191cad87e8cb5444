#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// Invites up to 50 friends who do not play yet through the network's request dialog, and tells the server how many
/// were asked.
class FriendInviteWindow : public Window
{
public:
    static constexpr std::uint32_t MAX_INVITES = 50;

    FriendInviteWindow();
};

} // namespace BosswickCom

#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// Puts one of the player's friends who play into a slot of the squad: for free, or by buying the slot for
/// goldfish. It also opens the invites, and carries the last note of the tutorial.
class SelectSquadMembersWindow : public Window
{
public:
    /// A price of 0 chooses for free; above 0 each choice buys the slot, after a confirmation.
    SelectSquadMembersWindow(std::string slotId, std::uint32_t price);
};

} // namespace BosswickCom

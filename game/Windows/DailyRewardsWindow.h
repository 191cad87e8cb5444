#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// The day's tasks, with the player's progress and pay; a finished task is claimed alone, or all at once. It also
/// carries the tutorial's note on the dailies.
class DailyRewardsWindow : public Window
{
public:
    DailyRewardsWindow();

    /// The tasks as the manager holds them now, in the reverse of the server's order.
    void SetupGallery();
};

} // namespace BosswickCom

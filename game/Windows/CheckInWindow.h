#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// This month's calendar with a mark on each day of a check-in, the day's check-in, and the rewards for checking in
/// often.
class CheckInWindow : public Window
{
public:
    CheckInWindow();
};

} // namespace BosswickCom

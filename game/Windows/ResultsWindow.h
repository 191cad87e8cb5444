#pragma once

#include "game/Screens/ScreenChange.h"
#include "game/Windows/Window.h"
#include "platform/Data/Value.h"

namespace BosswickCom {

/// What a fight or a crop sale brought: crop, cash and experience count up one after the other, a level-up window
/// opens for each level passed, and then the reply's statistics are applied. Only its Continue closes it.
class ResultsWindow : public Window
{
public:
    /// `accStats` is the reply's statistics block as received, or none when there is nothing to apply. `purrweed` is
    /// negative for crop sold. Continue changes to `screenSwitch` when one is given.
    ResultsWindow(Value accStats, double exp, double purrweed, double cash,
                  ScreenChange::Switch screenSwitch = nullptr);

private:
    Value _accountStats;
    ScreenChange::Switch _screenSwitch;
};

} // namespace BosswickCom

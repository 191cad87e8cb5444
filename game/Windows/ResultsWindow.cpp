#include "game/Windows/ResultsWindow.h"

namespace BosswickCom {

ResultsWindow::ResultsWindow(Value accStats, double, double, double, ScreenChange::Switch screenSwitch)
    : _accountStats(std::move(accStats)), _screenSwitch(screenSwitch)
{}

} // namespace BosswickCom

#pragma once

#include <functional>

/// Lets a test in the browser find what the stage shows, as a player would, so that it can click there through the
/// browser itself. The page opens it only when its address asks for it, with "?driver".
///
/// It offers the page `BosswickDriver.isSettled()`, true while no transition runs and the game has taken all the input
/// that the page holds for it (until then the stage still shows a window that a click has closed);
/// `BosswickDriver.shows(target)`, true once it is settled and the target shows; and `BosswickDriver.aim(target)`, the
/// point in the page's CSS pixels at which the pointer reaches the target, or an error when that is missing or covered,
/// or input waits. Targets are those of `Platform::StageView`.
namespace Hosts::WebDriver {

void Open(std::function<bool()> isBusy);

} // namespace Hosts::WebDriver

#pragma once

#include <functional>

/// Lets a test in the browser find what the stage shows, as a player would, so that it can click there through the
/// browser itself. The page opens it only when its address asks for it, with "?driver".
///
/// It offers the page `BosswickDriver.shows(target)`, true once the target shows and no transition runs, and
/// `BosswickDriver.aim(target)`, the point in the page's CSS pixels at which the pointer reaches the target, or an
/// error when that is missing or covered. Targets are those of `Platform::StageView`.
namespace Hosts::WebDriver {

void Open(std::function<bool()> isBusy);

} // namespace Hosts::WebDriver

#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"

#include <string>
#include <vector>

/// What the topmost check-in window shows, read as a player would read it.
namespace Tests::CheckInView {

/// Its calendar and its rewards row.
TidbitEngine::ObjectGallery& Calendar();
TidbitEngine::ObjectGallery& Rewards();

/// What each cell of the calendar shows, in the order of the cells: "1 2 [3] 4" for a mark on day 3, whose number
/// is gone.
std::string Days();
/// Each reward, left to right, as "2 Days: 100 Claim", "5 Days: 250" (short of its count) or "2 Days: done" (claimed),
/// joined with " | ".
std::string RewardsRow();

} // namespace Tests::CheckInView

#pragma once

#include "platform/Clips/ClipDefinition.h"
#include "platform/Clips/ClipField.h"

#include <map>

namespace Platform {

/// The named children of a clip file, each with the child indexes that lead to it.
using PartPaths = std::multimap<std::string, std::vector<std::size_t>>;

/// Works a timeline's moves out into frames, labels and tracks, for a definition that has its children.
void ReadTimeline(const ClipField& timeline, const PartPaths& parts, ClipDefinition& definition);

} // namespace Platform

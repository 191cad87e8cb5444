#pragma once

#include "platform/Clips/ClipDefinition.h"

namespace Platform {

/// Reads and checks a whole clip file, so that making a clip of it cannot fail.
ClipDefinition ReadClip(const Asset& file);

} // namespace Platform

#pragma once

#include "engine/Namespace.h"
#include "platform/Host/Graphics.h"

namespace TidbitEngine {

/// Reads a text such as "00CCFF" as far as it is hexadecimal; black when it is not at all.
Color ReadColor(std::string_view text);

} // namespace TidbitEngine

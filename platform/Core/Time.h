#pragma once

#include <cstdint>
#include <limits>

namespace Platform {

using Millis = std::int64_t;

/// The deadline of something that is not due at all.
constexpr Millis NEVER = std::numeric_limits<Millis>::max();

} // namespace Platform

#pragma once

#include "engine/Maths/Vector2.h"

#include <cstdint>

namespace TidbitEngine {

/// Fractal gradient noise, roughly from -1 to 1, over a tile that repeats; `place` runs from 0 to 1 across it.
/// Each octave has twice the cells and half the weight of the one before.
double PerlinNoise(const Vector2& place, const Vector2& cells, std::uint32_t seed, int octaves);

} // namespace TidbitEngine

#pragma once

#include "engine/Maths/Vector2.h"

namespace TidbitEngine::Constants {

constexpr double TwoPi = 6.28319;
constexpr Vector2 ScreenDimensions{960, 640};

} // namespace TidbitEngine::Constants

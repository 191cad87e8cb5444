/*
 * Gathers compile-time numbers and vectors; TwoPi is rounded up at its fifth decimal, so it
 * slightly exceeds a full turn.
 */
#pragma once

#include "engine/Maths/Vector2.h"

namespace TidbitEngine::Constants {

constexpr double Gravity = 100;
constexpr double bounce = -0.3;
constexpr double Friction = 0.85;
constexpr double TwoPi = 6.28319;
constexpr double MaxSpeed = 300;
constexpr Vector2 Expand{5, 5};
constexpr Vector2 ScreenDimensions{960, 640};
constexpr double PlaneHeight = 12;

} // namespace TidbitEngine::Constants

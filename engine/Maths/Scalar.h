#pragma once

#include "engine/Maths/Vector2.h"
#include "platform/Core/Random.h"
#include "platform/Data/Numbers.h"
#include "platform/Display/DisplayObject.h"

#include <numbers>

namespace TidbitEngine::Scalar {

constexpr std::uint32_t kMaxRandValue = 65535;

/// Of the absolute value.
inline double Frac(double x)
{
    return std::abs(x) - std::floor(std::abs(x));
}
/// A negative value wraps by its absolute value.
inline double Wrap(double value, double modulus)
{
    return modulus * Frac(value / modulus);
}
inline double Clamp(double value, double low, double high)
{
    return std::min(high, std::max(low, value));
}
/// 1 for 0.
inline double Sign(double x)
{
    return x >= 0 ? 1 : -1;
}

/// The cubic ease-out, and its slope.
inline double EaseOut(double t)
{
    return (t - 1) * (t - 1) * (t - 1) + 1;
}
inline double EaseOutVel(double t)
{
    return 3 * (t - 1) * (t - 1);
}
inline double InfinityCurve(double x)
{
    return 1 - 1 / (x + 1);
}

inline double FromVector2(const Vector2& v)
{
    return std::atan2(v.Y, v.X);
}
inline double RadToDeg(double radians)
{
    return radians / std::numbers::pi * 180;
}

// These draw from the generator, not from the pool. The upper end is left out.

inline double RandBetween(double a, double b)
{
    return Random::Next() * (b - a) + a;
}
inline int RandBetweenInt(int a, int b)
{
    return ToInteger(RandBetween(a, b));
}
inline std::uint32_t RandUint()
{
    return ToUnsigned(RandBetween(0, kMaxRandValue));
}
inline int RandInt()
{
    return static_cast<int>(RandUint());
}

// Unlike a `Color`, these have red in the lowest byte.

inline std::uint32_t MakeColour(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return red | green << 8 | blue << 16;
}
inline std::uint32_t RedFromColour(std::uint32_t colour)
{
    return colour & 0xFF;
}
inline std::uint32_t GreenFromColour(std::uint32_t colour)
{
    return colour >> 8 & 0xFF;
}
inline std::uint32_t BlueFromColour(std::uint32_t colour)
{
    return colour >> 16 & 0xFF;
}

inline ColorTransform ColorTransformFromRGB(std::uint32_t colour)
{
    return {RedFromColour(colour) / 255.0, GreenFromColour(colour) / 255.0, BlueFromColour(colour) / 255.0};
}

inline ColorTransform ColorTransformFromBGR(std::uint32_t colour)
{
    return ColorTransformFromRGB(MakeColour(BlueFromColour(colour), GreenFromColour(colour), RedFromColour(colour)));
}

} // namespace TidbitEngine::Scalar

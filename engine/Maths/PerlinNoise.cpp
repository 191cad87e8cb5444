/*
 * Sums octaves of noise that are computed afresh from the place and the seed, without a table or
 * stored state. For each octave, the four corners of the cell around the point get a hashed
 * gradient, and their dot products with the offsets are blended by distance.
 */
#include "engine/Maths/PerlinNoise.h"

#include "engine/Maths/Constants.h"
#include "platform/Data/Numbers.h"

#include <algorithm>

namespace TidbitEngine {
namespace {

constexpr int MOST_OCTAVES = 16;

Vector2 GradientAt(const Vector2& corner, const Vector2& cells, std::uint32_t seed)
{
    std::uint32_t hash = seed;
    // Corners wrap at the tile's edge: with 4 cells, corner 4 hashes like corner 0, so opposite
    // edges match.
    for (const double index : {std::fmod(corner.X, cells.X), std::fmod(corner.Y, cells.Y), 0.0}) {
        hash = (hash + ToUnsigned(index) + 1) * 0x9E3779B1;
        hash ^= hash >> 15;
    }
    // Scales the 32-bit hash to a fraction of a turn.
    return Vector2::FromAngle(hash * 0x1p-32 * Constants::TwoPi);
}

double Octave(const Vector2& place, const Vector2& cells, std::uint32_t seed)
{
    const auto weight = [](double distance) {
        // The weight is 1 at the corner, 0.5 halfway and 0 a full cell away.
        const double t = 1 - std::abs(distance);
        return t * t * t * (t * (t * 6 - 15) + 10);
    };
    const Vector2 point = place.Mul(cells);
    double noise = 0;
    for (const Vector2 step : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector2 corner = point.m_Floor().Add(step);
        const Vector2 offset = point.Sub(corner);
        noise += GradientAt(corner, cells, seed).Dot(offset) * weight(offset.X) * weight(offset.Y);
    }
    return noise;
}

} // namespace

double PerlinNoise(const Vector2& place, const Vector2& cells, std::uint32_t seed, int octaves)
{
    // Only a whole number of cells meets itself at the edge.
    const Vector2 whole = cells.Clone().RoundTo().Clamp({1, 1}, {8192, 8192});
    double noise = 0;
    // Sixteen seeds are set aside for each seed, so seed 2 uses 32 to 47.
    for (int octave = 0; octave < std::min(octaves, MOST_OCTAVES); ++octave)
        noise += Octave(place, whole.MulScalar(1 << octave), seed * MOST_OCTAVES + octave) / (1 << octave);
    return noise;
}

} // namespace TidbitEngine

#pragma once

#include "platform/Host/Graphics.h"

#include <array>
#include <variant>

namespace Platform {

/// Filters are measured in stage units, however their object is scaled or turned.
struct Blur
{
    double x = 4; ///< The whole width over which a point is spread.
    double y = 4;
    int quality = 1; ///< The number of passes.

    bool operator==(const Blur&) const = default;
};

struct Glow
{
    Color color = 0x000000;
    double alpha = 1;
    Blur blur;
    double strength = 10; ///< The higher, the harder the edge.
    bool isInner = false;
    bool isKnockout = false; ///< Shows the glow without the object.

    bool operator==(const Glow&) const = default;
};

/// A glow that is cast to one side.
struct DropShadow
{
    Glow glow;
    double distance = 2;
    double angle = 45;

    bool operator==(const DropShadow&) const = default;
};

/// Rows for red, green, blue and alpha: four factors each, then an offset from 0 to 255.
struct ColorMatrix
{
    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrix&) const = default;
};

using Filter = std::variant<DropShadow, Glow, Blur, ColorMatrix>;

/// How far beyond an object the filter can paint.
double Reach(const Filter& filter);

/// Filters pixels in place. `unit` is the size of a stage unit in those pixels.
void ApplyFilter(const Filter& filter, Pixels pixels, Point unit);

} // namespace Platform

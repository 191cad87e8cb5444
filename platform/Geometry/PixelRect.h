#pragma once

#include "platform/Geometry/Rect.h"

#include <cstdint>

namespace Platform {

struct PixelSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A rectangle of whole pixels of a surface.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect Of(PixelSize size) { return {0, 0, size.width, size.height}; }
    /// Every pixel that the rectangle touches.
    static PixelRect Covering(const Rect& rect);

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    PixelSize Size() const { return {width, height}; }
    std::int64_t Area() const { return std::int64_t{width} * height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Rect ToRect() const;

    PixelRect Union(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// The nearest whole pixel. Whatever is given, the result is small enough to add and subtract safely.
int ToPixel(double coordinate);

} // namespace Platform

/*
 * Turns rectangles of units into whole pixels and joins or intersects them. Every conversion from
 * a coordinate passes through `ToPixel`, which bounds the result.
 */
#include "platform/Geometry/PixelRect.h"

#include <algorithm>
#include <cmath>

namespace Platform {

int ToPixel(double coordinate)
{
    constexpr double FARTHEST = 1 << 22;
    // Halves go up, so 2.5 gives 3 and -2.5 gives -2. Casting NaN or a number too large for an
    // `int` is undefined, hence the check and the clamp before the cast.
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(std::floor(coordinate + 0.5), -FARTHEST, FARTHEST));
}

PixelRect PixelRect::Covering(const Rect& rect)
{
    // Edges are rounded outwards, and the size is taken from the edges: x = 1.2 with width 2
    // covers pixels 1 to 4, which is 3 wide and not 2.
    const int left = ToPixel(std::floor(rect.x));
    const int top = ToPixel(std::floor(rect.y));
    return {left, top, ToPixel(std::ceil(rect.Right())) - left, ToPixel(std::ceil(rect.Bottom())) - top};
}

Rect PixelRect::ToRect() const
{
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

PixelRect PixelRect::Union(const PixelRect& other) const
{
    // As for a rectangle of units, but in whole numbers: the repaints join rectangles by the thousand a frame.
    if (other.width == 0 && other.height == 0)
        return *this;
    if (width == 0 && height == 0)
        return other;
    const auto [left, right] = std::minmax({x, Right(), other.x, other.Right()});
    const auto [top, bottom] = std::minmax({y, Bottom(), other.y, other.Bottom()});
    return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect common{left, top, std::min(Right(), other.Right()) - left,
                           std::min(Bottom(), other.Bottom()) - top};
    // Rectangles that are apart give a negative size; they become the zero rectangle, which
    // `Union` ignores.
    return common.IsEmpty() ? PixelRect{} : common;
}

} // namespace Platform

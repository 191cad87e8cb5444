/*
 * Finds the upright rectangle around four corners, and builds unions on that by passing two
 * opposite corners of each rectangle.
 */
#include "platform/Geometry/Rect.h"

#include <algorithm>

namespace Platform {

Rect Rect::Around(const Quad& corners)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right - left, bottom - top};
}

Rect Rect::Union(const Rect& other) const
{
    if (other.width == 0 && other.height == 0)
        return *this;
    if (width == 0 && height == 0)
        return other;
    return Around({{{x, y}, {Right(), Bottom()}, {other.x, other.y}, {other.Right(), other.Bottom()}}});
}

Rect Rect::Intersection(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    // Spans 0 to 2 and 5 to 7 give a width of 2 - 5 = -3, which is returned as the zero rectangle.
    return common.IsEmpty() ? Rect{} : common;
}

} // namespace Platform

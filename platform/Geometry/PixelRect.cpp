#include "platform/Geometry/PixelRect.h"

#include <algorithm>
#include <cmath>

namespace Platform {

int ToPixel(double coordinate)
{
    constexpr double FARTHEST = 1 << 22;
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(std::floor(coordinate + 0.5), -FARTHEST, FARTHEST));
}

PixelRect PixelRect::Covering(const Rect& rect)
{
    const int left = ToPixel(std::floor(rect.x));
    const int top = ToPixel(std::floor(rect.y));
    return {left, top, ToPixel(std::ceil(rect.Right())) - left, ToPixel(std::ceil(rect.Bottom())) - top};
}

Rect PixelRect::ToRect() const
{
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect common{left, top, std::min(Right(), other.Right()) - left,
                           std::min(Bottom(), other.Bottom()) - top};
    return common.IsEmpty() ? PixelRect{} : common;
}

} // namespace Platform

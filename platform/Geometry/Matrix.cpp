#include "platform/Geometry/Matrix.h"

#include <cmath>
#include <numbers>

namespace Platform {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

Matrix Matrix::Turn(double degrees)
{
    if (degrees == 0)
        return {};
    double sine = std::sin(Radians(degrees));
    double cosine = std::cos(Radians(degrees));
    // Quarter turns are exact, so that sizes read from them are too.
    if (std::fmod(degrees, 90) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::Mapping(const Rect& from, const Rect& to)
{
    return Shift(-from.x, -from.y).Then(Scale(to.width / from.width, to.height / from.height)).Then(Shift(to.x, to.y));
}

Matrix Matrix::Then(const Matrix& next) const
{
    const Point origin = next.Apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::Inverse() const
{
    const double area = a * d - b * c;
    if (!std::isnormal(area))
        return std::nullopt;
    return Matrix{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Rect Matrix::BoundsOf(const Rect& rect) const
{
    // The size is kept apart from the place, so that it is the same to the last digit wherever the object stands.
    const Point corner = Apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    const Rect extent = Rect::Around({Point{}, across, across + down, down});
    return {corner.x + extent.x, corner.y + extent.y, extent.width, extent.height};
}

Point Matrix::Stretch() const
{
    return IsUpright() ? Point{std::abs(a), std::abs(d)} : Point{std::hypot(a, b), std::hypot(c, d)};
}

} // namespace Platform

#pragma once

#include "platform/Geometry/Rect.h"

#include <optional>

namespace Platform {

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix Shift(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix Turn(double degrees);
    /// Lays one rectangle exactly on another.
    static Matrix Mapping(const Rect& from, const Rect& to);

    /// This transform, followed by `next`.
    Matrix Then(const Matrix& next) const;
    /// None for a transform that flattens the plane.
    std::optional<Matrix> Inverse() const;

    Point Apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    Quad Apply(const Quad& quad) const { return {Apply(quad[0]), Apply(quad[1]), Apply(quad[2]), Apply(quad[3])}; }
    Rect BoundsOf(const Rect& rect) const;

    /// How long one unit along each axis becomes.
    Point Stretch() const;
    bool IsUpright() const { return b == 0 && c == 0; }

    bool operator==(const Matrix&) const = default;
};

double Radians(double degrees);

} // namespace Platform

#pragma once

#include <array>

namespace Platform {

struct Point
{
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

/// Four corners, in order round the shape.
using Quad = std::array<Point, 4>;

struct Rect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect Around(const Quad& corners);

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    Point Center() const { return {x + width / 2, y + height / 2}; }
    Quad Corners() const { return {{{x, y}, {Right(), y}, {Right(), Bottom()}, {x, Bottom()}}}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(Point point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }

    /// A rectangle with neither width nor height adds nothing to a union.
    Rect Union(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    Rect Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

/// How far each edge of a frame reaches inwards.
struct Insets
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

} // namespace Platform

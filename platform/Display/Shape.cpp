/*
 * Collects filled quads, lines included, and draws them as one group in the order they were added.
 */
#include "platform/Display/Shape.h"

#include <cmath>

namespace Platform {

void Shape::FillRect(const Rect& rect, Color color, double alpha)
{
    Fill(rect.Corners(), color, alpha);
}

void Shape::DrawLine(Point from, Point to, Color color, double thickness)
{
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    // A line without length has no direction, and the division below would fail.
    if (length == 0)
        return;
    // Half the thickness at right angles to the line: from (0, 0) to (10, 0) with thickness 4 this
    // is (0, 2), so the quad spans y -2 to 2.
    const Point aside{-along.y * thickness / 2 / length, along.x * thickness / 2 / length};
    Fill({from + aside, to + aside, to - aside, from - aside}, color, 1);
}

Rect Shape::BoundsUnder(const Matrix& matrix) const
{
    // The box around all fills is transformed, not each fill, so a turned shape may get a box
    // larger than its fills need.
    return matrix.BoundsOf(_bounds);
}

DrawingPtr Shape::DrawContent() const
{
    return Drawing::MakeGroup(_fills);
}

void Shape::Fill(const Quad& corners, Color color, double alpha)
{
    _fills.push_back({Drawing::MakeFill(corners, color), {}, alpha});
    _bounds = _bounds.Union(Rect::Around(corners));
    ContentChanged();
}

} // namespace Platform

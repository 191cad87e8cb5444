/*
 * Holds a list of placed drawings and one bounds rectangle as private state; the two protected
 * overrides let the base class measure and draw the object.
 */
#pragma once

#include "platform/Display/DisplayObject.h"

namespace Platform {

/// Flat rectangles and lines.
class Shape : public DisplayObject
{
public:
    Shape() = default;
    Shape(const Rect& rect, Color color, double alpha = 1) { FillRect(rect, color, alpha); }

    void FillRect(const Rect& rect, Color color, double alpha = 1);
    void DrawLine(Point from, Point to, Color color, double thickness = 1);

protected:
    Rect BoundsUnder(const Matrix& matrix) const override;
    DrawingPtr DrawContent() const override;

private:
    void Fill(const Quad& corners, Color color, double alpha);

    std::vector<Placed> _fills;
    Rect _bounds;
};

} // namespace Platform

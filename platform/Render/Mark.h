#pragma once

#include "platform/Render/Drawing.h"

namespace Platform {

/// One call to a surface. A picture is a list of marks, bottom first.
struct Mark
{
    PixelRect area;                         ///< It paints nothing outside this.
    std::shared_ptr<const Surface> surface; ///< Either pixels to copy,
    DrawingPtr drawing;                     ///< or a drawing that is painted directly.
    Matrix matrix;
    double alpha = 1;
    Sampling sampling = Sampling::Fast;

    bool operator==(const Mark&) const = default;
};

using Marks = std::vector<Mark>;

void Paint(Surface& surface, const Marks& marks, const PixelRect& clip);

/// A few rectangles that cover every pixel in which the two pictures can differ.
std::vector<PixelRect> Differences(const Marks& before, const Marks& after);

} // namespace Platform

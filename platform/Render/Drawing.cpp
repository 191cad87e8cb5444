/*
 * Builds shared, immutable drawings and works out their bounds and filter reach from parts that
 * are already complete, so nothing has to be walked again later.
 */
#include "platform/Render/Drawing.h"

#include <algorithm>

namespace Platform {

DrawingPtr Drawing::Make(Content content, const Rect& bounds)
{
    return std::make_shared<Drawing>(Drawing{std::move(content), bounds});
}

DrawingPtr Drawing::MakeFill(const Quad& corners, Color color)
{
    return Make(Fill{corners, color}, Rect::Around(corners));
}

DrawingPtr Drawing::MakeGroup(std::vector<Placed> parts)
{
    Rect bounds;
    double reach = 0;
    for (const Placed& part : parts) {
        bounds = bounds.Union(part.matrix.BoundsOf(part.drawing->bounds));
        // Not scaled by the part's matrix, since reach is in stage units.
        reach = std::max(reach, part.drawing->reach);
    }
    return std::make_shared<Drawing>(Drawing{Group{std::move(parts)}, bounds, reach});
}

DrawingPtr Drawing::MakeFiltered(const DrawingPtr& content, std::vector<Filter> filters)
{
    // Filters run one after another, so their reaches add up: 4 and then 6 give 10. The bounds
    // stay those of the content.
    double reach = content->reach;
    for (const Filter& filter : filters)
        reach += Reach(filter);
    return std::make_shared<Drawing>(Drawing{Filtered{content, std::move(filters)}, content->bounds, reach});
}

} // namespace Platform

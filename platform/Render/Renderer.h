#pragma once

#include "platform/Core/Object.h"
#include "platform/Render/Mark.h"
#include "platform/Render/SurfaceCache.h"

namespace Platform {

/// Turns drawings into pixels, at the resolution of the surface that is to show them.
class Renderer : public Object
{
public:
    /// Work done since the run began, and the memory held now.
    struct Statistics
    {
        std::int64_t surfacesMade = 0;
        std::int64_t pixelsRepainted = 0;
        std::size_t cachedBytes = 0;
    };

    /// Makes the screen show `stage` of the scene in `viewport`, and black around it. Repaints only what differs
    /// from the last call, and gives those parts.
    std::vector<PixelRect> Update(Surface& screen, const DrawingPtr& scene, const Rect& stage,
                                  const PixelRect& viewport);

    /// Makes the next `Update` repaint everything.
    void ForgetScreen() { _viewport = {}; }

    /// The drawing's top left corner, one pixel to a unit.
    std::unique_ptr<Surface> Flatten(const DrawingPtr& drawing, PixelSize size);

    const Statistics& GetStatistics() const { return _statistics; }

private:
    /// How the drawing at hand reaches the surface at hand.
    struct Pen
    {
        Matrix matrix;
        PixelRect visible;
        Point unit{1, 1}; ///< The size of a stage unit in pixels.
        double alpha = 1;
        bool snaps = true;
        Sampling imageSampling = Sampling::Best;
    };

    void Record(const DrawingPtr& drawing, const Pen& pen, Marks& marks);
    void RecordParts(const std::vector<Placed>& parts, const Pen& pen, Marks& marks);
    void RecordSheet(const DrawingPtr& drawing, const Pen& pen, Marks& marks);
    void RecordFiltered(const DrawingPtr& drawing, const Pen& pen, Marks& marks);

    std::shared_ptr<const Surface> SheetPixels(const DrawingPtr& drawing, const SurfaceCache::Variant& variant);
    std::shared_ptr<const Surface> FilteredPixels(const DrawingPtr& drawing, const SurfaceCache::Variant& variant);
    std::unique_ptr<Surface> NewSurface(PixelSize size);
    void TrimCache();

    SurfaceCache _cache;
    Statistics _statistics;

    // What the screen shows.
    DrawingPtr _scene;
    Marks _marks;
    PixelRect _viewport;
};

} // namespace Platform

#pragma once

#include "platform/Render/Filter.h"

#include <optional>
#include <vector>

namespace Platform {

struct Drawing;
using DrawingPtr = std::shared_ptr<const Drawing>;

/// Whether upright pictures land on whole pixels. That keeps them crisp, but makes slow movement step.
enum class Snapping
{
    Automatic, ///< As the parent does; the stage snaps.
    Always,
    Never,
};

/// A drawing as a part of another.
struct Placed
{
    DrawingPtr drawing;
    Matrix matrix;
    double alpha = 1;
    Snapping snapping = Snapping::Automatic;
};

/// What something looks like, at no particular resolution. A drawing never changes: a changed object makes a new
/// one. So the renderer can keep the pixels that it made of a drawing for as long as that drawing lives.
struct Drawing
{
    // Painted directly. All but a plain `Fill` belong inside a `Sheet`.

    struct Fill
    {
        Quad corners;
        Color color = 0;
    };
    struct Erase
    {}; ///< Its bounds.
    struct Svg
    {
        const Asset* file;
    };
    struct Image
    {
        std::shared_ptr<const Surface> surface;
    };
    struct Words
    {
        std::string text;
        Font font;
        Color color = 0;
    };

    // Made of other drawings.

    struct Group
    {
        std::vector<Placed> parts;
    };

    /// A rectangle that is painted once for each size at which it shows, and cuts off what lies outside it.
    struct Sheet
    {
        std::vector<Placed> parts;
        std::optional<Insets> border;         ///< Keeps its thickness while the middle stretches.
        std::optional<Point> keepsShapeAbout; ///< Set for what must never look stretched.
        bool isSmooth = true;                 ///< How images inside it are enlarged.
    };

    /// Painted and filtered once for each scale and angle at which it shows.
    struct Filtered
    {
        DrawingPtr content;
        std::vector<Filter> filters;
    };

    using Content = std::variant<Fill, Erase, Svg, Image, Words, Group, Sheet, Filtered>;

    static DrawingPtr Make(Content content, const Rect& bounds);
    static DrawingPtr MakeFill(const Quad& corners, Color color);
    static DrawingPtr MakeGroup(std::vector<Placed> parts);
    static DrawingPtr MakeFiltered(const DrawingPtr& content, std::vector<Filter> filters);

    Content content;
    Rect bounds;
    double reach = 0; ///< How far filters paint beyond the bounds, in stage units.
};

} // namespace Platform

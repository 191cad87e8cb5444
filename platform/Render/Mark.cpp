/*
 * Paints a list of marks in order, and works out which rectangles need painting again when one
 * list replaces another. Paint clips the surface to the visible part of each mark, then copies its
 * ready pixels or lets PaintDirectly choose the call that suits the drawing's content. Differences
 * pairs up equal marks and hands the areas of the unpaired ones to Include, which keeps the region
 * short.
 */
#include "platform/Render/Mark.h"

#include "platform/Core/Overloaded.h"

#include <algorithm>

namespace Platform {
namespace {

// Needs a mark whose drawing is set. Content kinds without a case of their own paint nothing.
void PaintDirectly(Surface& surface, const Mark& mark)
{
    const Rect& bounds = mark.drawing->bounds;
    const Matrix& matrix = mark.matrix;
    std::visit(
        Overloaded{
            [&](const Drawing::Fill& fill) { surface.Fill(matrix.Apply(fill.corners), fill.color, mark.alpha); },
            [&](const Drawing::Erase&) { surface.Erase(matrix.Apply(bounds.Corners()), mark.alpha); },
            [&](const Drawing::Svg& svg) {
                surface.DrawSvg(*svg.file, Point{bounds.width, bounds.height}, matrix);
            },
            [&](const Drawing::Image& image) { surface.Draw(*image.surface, matrix, mark.alpha, mark.sampling); },
            [&](const Drawing::Words& words) { surface.DrawText(words.text, words.font, words.color, matrix); },
            [](const auto& /*madeOfOthers*/) {},
        },
        mark.drawing->content);
}

/// Adds a rectangle, joining it with others where one repaint is cheaper than two.
void Include(std::vector<PixelRect>& region, PixelRect rect)
{
    constexpr std::size_t MOST_RECTANGLES = 32;
    constexpr int PIXELS_WORTH_A_REPAINT = 1000;
    const bool isFull = region.size() >= MOST_RECTANGLES;
    const auto shouldJoin = [&](const PixelRect& other) {
        return isFull || rect.Union(other).Area() <= rect.Area() + other.Area() + PIXELS_WORTH_A_REPAINT;
    };
    // A joined rectangle may now be worth joining with ones passed over before, so the search
    // restarts. Two 10 by 10 squares in a row with a gap of 100 have a union of 1200 pixels, just
    // within 100 + 100 + 1000, and become one. A region of 32 collapses into a single rectangle.
    for (auto other = region.begin();
         (other = std::find_if(region.begin(), region.end(), shouldJoin)) != region.end();) {
        rect = rect.Union(*other);
        region.erase(other);
    }
    region.push_back(rect);
}

} // namespace

void Paint(Surface& surface, const Marks& marks, const PixelRect& clip)
{
    for (const Mark& mark : marks) {
        const PixelRect shown = mark.area.Intersection(clip);
        if (shown.IsEmpty())
            continue;
        surface.SetClip(shown);
        if (mark.surface)
            surface.Draw(*mark.surface, mark.matrix, mark.alpha, mark.sampling);
        else
            PaintDirectly(surface, mark);
    }
}

std::vector<PixelRect> Differences(const Marks& before, const Marks& after)
{
    // Marks that both lists have, in the same order, change nothing. Every other one does.
    std::vector<PixelRect> region;
    auto unmatched = before.begin();
    for (const Mark& mark : after) {
        // The search never goes back: from A B C to A C B, C is matched past B, so B is added once
        // as skipped and once as new.
        const auto match = std::find(unmatched, before.end(), mark);
        if (match == before.end()) {
            Include(region, mark.area);
            continue;
        }
        for (; unmatched != match; ++unmatched)
            Include(region, unmatched->area);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched)
        Include(region, unmatched->area);
    return region;
}

} // namespace Platform

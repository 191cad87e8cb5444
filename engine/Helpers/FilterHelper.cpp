/*
 * Adds, replaces and removes filters on display objects. Every filter change goes through Edit,
 * which copies the object's list, finds the last filter of the wanted kind, lets a callback change
 * the copy and sets it back. The callbacks differ only in what they do when the kind is found or
 * missing. Tinting stands apart: it uses the colour transform and leaves the filters alone.
 */
#include "engine/Helpers/FilterHelper.h"

#include "engine/Helpers/ColorText.h"

#include <algorithm>

namespace TidbitEngine::FilterHelper {
namespace {

using Filters = std::vector<Filter>;

/// Hands `change` the object's filters and the last of a kind among them, or their end.
template <class Change>
void Edit(Target target, const Filter& kind, const Change& change)
{
    if (!target.object)
        return;
    Filters filters = target.object->Filters();
    // Kinds are compared by the variant's index, so the filters' values play no part. A reverse
    // iterator's base lies one place behind its element, hence the step back. "Not found" is
    // handled apart, because there the step would lead before the beginning.
    const auto last =
        std::find_if(filters.rbegin(), filters.rend(), [&](auto& f) { return f.index() == kind.index(); });
    change(filters, last == filters.rend() ? filters.end() : std::prev(last.base()));
    target.object->SetFilters(std::move(filters));
}

// A filter of the same kind that is already there keeps its old values, and the new ones are
// dropped.
void AddOnce(Target target, const Filter& filter)
{
    Edit(target, filter, [&](Filters& filters, Filters::iterator found) {
        if (found == filters.end())
            filters.push_back(filter);
    });
}

} // namespace

void dropShadowFilter(Target target, std::string_view color, double distance, double angle, double alpha, double blurX,
                      double blurY, double strength, int quality, bool isInner, bool isKnockout)
{
    // A shadow is a glow's settings plus a distance and an angle, but counts as a kind of its own,
    // so an object can have both.
    const Glow glow{ReadColor(color), alpha, {blurX, blurY, quality}, strength, isInner, isKnockout};
    AddOnce(target, DropShadow{glow, distance, angle});
}

void glowFilter(Target target, std::string_view color, double alpha, double blurX, double blurY, double strength,
                int quality, bool isInner, bool isKnockout)
{
    AddOnce(target, Glow{ReadColor(color), alpha, {blurX, blurY, quality}, strength, isInner, isKnockout});
}

void blurFilter(Target target, double blurX, double blurY, int quality)
{
    AddOnce(target, Blur{blurX, blurY, quality});
}

void colorMatrixFilter(Target target, const std::array<double, 20>& matrix)
{
    const Filter filter = ColorMatrix{matrix};
    // Assigning through the iterator keeps the filter's place in the list, and with it the order
    // of the filters.
    Edit(target, filter, [&](Filters& filters, Filters::iterator found) {
        if (found == filters.end())
            filters.push_back(filter);
        else
            *found = filter;
    });
}

void removeFilter(Target target, const Filter& kind)
{
    Edit(target, kind, [](Filters& filters, Filters::iterator found) {
        if (found != filters.end())
            filters.erase(found);
    });
}

// The factors of 0 wipe out the old colours and the offsets put in the new one: "00CCFF" adds 0,
// 204 and 255. Alpha is only multiplied, so the object keeps its shape.
void tint(DisplayObject& object, std::string_view color, double alpha)
{
    const auto channel = [rgb = ReadColor(color)](int shift) { return static_cast<double>(rgb >> shift & 0xFF); };
    object.SetColors({0, 0, 0, alpha, channel(16), channel(8), channel(0)});
}

} // namespace TidbitEngine::FilterHelper

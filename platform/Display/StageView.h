#pragma once

#include "platform/Data/Value.h"
#include "platform/Display/DisplayObject.h"

namespace Platform {

/// What shows on the stage at one moment, for finding things as a player would.
///
/// A target is "X,Y", a text in double quotes, or the name of an instance or a class. Of several matches it means
/// the first in the topmost window that has one, and "NAME#2" is the second. A window is an object whose class name
/// ends in "Window".
class StageView
{
public:
    StageView();

    bool Shows(std::string_view target) const;
    /// Null when nothing matches.
    DisplayObject* Find(std::string_view target) const;

    /// A point at which the pointer reaches the target. Raises an error when that is missing or covered.
    Point Aim(std::string_view target) const;
    /// A point at which the pointer reaches the object itself, and not what covers it; none when there is none.
    static std::optional<Point> Reach(const DisplayObject& object);

    /// What waits for clicks or presses, such as buttons and fields to type in, topmost window first.
    std::vector<DisplayObject*> Answering() const;

    /// One record for each object, bottom first.
    List Describe() const;

private:
    struct Entry
    {
        DisplayObject* object;
        std::size_t window; ///< 0 outside any window, and the higher the nearer the top.
    };

    void Collect(const Sprite& parent, std::size_t window);
    bool IsAbove(const DisplayObject& upper, const DisplayObject& lower) const;

    std::vector<Entry> _entries; ///< In the order of painting.
};

} // namespace Platform

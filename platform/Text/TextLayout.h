#pragma once

#include "platform/Text/TextFormat.h"

#include <vector>

namespace Platform {

/// A text in one font, broken into lines. Positions in it count characters, and (0, 0) is its top left corner.
class TextLayout
{
public:
    struct Line
    {
        std::size_t begin = 0;
        std::size_t end = 0; ///< Before the line break, or the blanks at which the line was wrapped.
        double width = 0;
        bool isWrapped = false;
    };

    /// Characters that are drawn in one go.
    struct Run
    {
        std::string text;
        Rect box;
    };

    /// `room` is the width that the lines are aligned in and, if `wraps`, broken to.
    TextLayout(const std::string& text, Font font, Align align, double room, bool wraps);

    /// Aligns the same lines in another width.
    void SetRoom(double room) { _room = room; }

    const std::u32string& Characters() const { return _characters; }
    const Font& GetFont() const { return _font; }
    const std::vector<Line>& Lines() const { return _lines; }
    double Width() const;
    double LineHeight() const { return _metrics.ascent + _metrics.descent; }
    double Ascent() const { return _metrics.ascent; }

    std::vector<Run> Runs() const;
    /// The top of the gap before a character.
    Point PlaceOf(std::size_t position) const;
    /// The gap that is nearest to a point.
    std::size_t PositionAt(Point point) const;
    const Line& LineOf(std::size_t position) const;

private:
    void Wrap(std::size_t begin, std::size_t end);
    std::size_t LongestFit(std::size_t begin, std::size_t end) const;
    double Measure(std::size_t begin, std::size_t end) const;
    double XOf(const Line& line, std::size_t position) const;
    bool IsJustified(const Line& line) const { return _align == Align::Justify && line.isWrapped; }
    std::string Slice(std::size_t begin, std::size_t end) const;

    std::u32string _characters;
    Font _font;
    FontMetrics _metrics;
    Align _align;
    double _room;
    std::vector<Line> _lines;
};

} // namespace Platform

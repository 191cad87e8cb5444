/*
 * Breaks a text into lines once, on construction, and afterwards converts between character
 * positions and points. Line breaks in the text always end a line; wrapping also ends one at
 * blanks or, if need be, inside a word. Drawing, caret places and hit tests all get their
 * horizontal position from the same function, so they agree under every alignment. There is at
 * least one line, even for the empty text, and the lookups rely on it.
 */
#include "platform/Text/TextLayout.h"

#include "platform/Core/Run.h"
#include "platform/Data/Utf8.h"
#include "platform/Host/Host.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// The metrics are measured from the stored font, so `_font` has to stay declared before
// `_metrics`.
TextLayout::TextLayout(const std::string& text, Font font, Align align, double room, bool wraps)
    : _characters(Utf8::Decode(text)), _font(std::move(font)), _metrics(CurrentHost().graphics.MeasureFont(_font)),
      _align(align), _room(room)
{
    for (std::size_t begin = 0; begin <= _characters.size();) {
        const std::size_t end = std::min(_characters.find_first_of(U"\r\n", begin), _characters.size());
        if (wraps)
            Wrap(begin, end);
        else
            _lines.push_back({begin, end, Measure(begin, end)});
        begin = end + (_characters.compare(end, 2, U"\r\n") == 0 ? 2 : 1);
    }
}

double TextLayout::Width() const
{
    return std::max_element(_lines.begin(), _lines.end(), [](auto& a, auto& b) { return a.width < b.width; })->width;
}

std::vector<TextLayout::Run> TextLayout::Runs() const
{
    std::vector<Run> runs;
    double top = 0;
    for (const Line& line : _lines) {
        for (std::size_t begin = line.begin; begin < line.end;) {
            // A justified line is drawn word by word, because its gaps are widened; any other line
            // is one run.
            const std::size_t end = IsJustified(line) ? std::min(_characters.find(U' ', begin), line.end) : line.end;
            runs.push_back({Slice(begin, end), {XOf(line, begin), top, line.width, LineHeight()}});
            begin = end + 1;
        }
        top += LineHeight();
    }
    return runs;
}

Point TextLayout::PlaceOf(std::size_t position) const
{
    const Line& line = LineOf(position);
    return {XOf(line, std::min(position, line.end)), static_cast<double>(&line - _lines.data()) * LineHeight()};
}

std::size_t TextLayout::PositionAt(Point point) const
{
    const int row = std::clamp(ToPixel(std::floor(point.y / LineHeight())), 0, static_cast<int>(_lines.size()) - 1);
    const Line& line = _lines[row];
    std::size_t position = line.begin;
    // Compares the middle of the character with the point, both doubled: for one from 10 to 20, x
    // = 14 stays before it and x = 16 goes past it.
    while (position < line.end && XOf(line, position) + XOf(line, position + 1) < 2 * point.x)
        ++position;
    return position;
}

const TextLayout::Line& TextLayout::LineOf(std::size_t position) const
{
    // Searched from the back, so a gap where a long word was broken belongs to the later line.
    return *std::find_if(_lines.rbegin(), _lines.rend(), [&](const Line& line) { return line.begin <= position; });
}

void TextLayout::Wrap(std::size_t begin, std::size_t end)
{
    do {
        const std::size_t fit = LongestFit(begin, end);
        // The blanks at a break belong to neither line: "aa bb" broken after "aa" gives 0 to 2 and
        // 3 to 5. Blanks that run to the end start no further line.
        const std::size_t next = std::min(_characters.find_first_not_of(U' ', fit), end);
        _lines.push_back({begin, fit, Measure(begin, fit), next < end});
        begin = next;
    } while (begin < end);
}

/// Where the line that starts at `begin` ends: after whole words if possible, and after one character at least.
std::size_t TextLayout::LongestFit(std::size_t begin, std::size_t end) const
{
    // No line is this long; the limit spares measuring all of an endless word for each of its lines.
    constexpr std::size_t LONGEST_LINE = 1000;
    end = std::min(end, begin + LONGEST_LINE);

    std::size_t fit = begin;
    while (fit < end) {
        // Takes the next word with the blanks before it. In "aa bb cc" with room for five equally
        // wide characters, the ends tried are 2, 5 and 8, and 5 is kept.
        const std::size_t wordEnd = std::min(_characters.find(U' ', _characters.find_first_not_of(U' ', fit)), end);
        if (Measure(begin, wordEnd) > _room)
            break;
        fit = wordEnd;
    }
    // Not even the first word fits, so it is broken. Taking one character regardless of the room
    // keeps `Wrap` moving forward.
    if (fit == begin && begin < end) {
        do
            ++fit;
        while (fit < end && Measure(begin, fit + 1) <= _room);
    }
    return fit;
}

double TextLayout::Measure(std::size_t begin, std::size_t end) const
{
    return begin == end ? 0 : CurrentHost().graphics.MeasureText(Slice(begin, end), _font);
}

double TextLayout::XOf(const Line& line, std::size_t position) const
{
    // A line wider than the room has nothing to spare and starts at the left under every
    // alignment.
    const double spare = std::max(_room - line.width, 0.0);
    const double x = Measure(line.begin, position);
    if (IsJustified(line)) {
        const auto gapsBefore = [&](std::size_t end) {
            return static_cast<double>(std::count(_characters.data() + line.begin, _characters.data() + end, U' '));
        };
        // With 20 to spare and two blanks, the second word moves by 10 and the third by 20. The
        // lower limit of 1 avoids dividing by zero in a line without blanks.
        return x + spare * gapsBefore(position) / std::max(gapsBefore(line.end), 1.0);
    }
    if (_align == Align::Center)
        return x + spare / 2;
    return _align == Align::Right || _align == Align::End ? x + spare : x;
}

std::string TextLayout::Slice(std::size_t begin, std::size_t end) const
{
    return Utf8::Encode(std::u32string_view(_characters).substr(begin, end - begin));
}

} // namespace Platform

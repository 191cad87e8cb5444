/*
 * Keeps a text, its format and its box in step with a layout that is built only when something
 * asks for it. Setters drop that layout if the letters or the line breaks may differ, then let the
 * box follow the text. Measuring and drawing read the same cached lines, so a change that skips
 * the drop would leave them with old ones.
 */
#include "platform/Text/TextField.h"

#include "platform/Data/Utf8.h"
#include "platform/Text/TextEditor.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 500;

/// How much of a change in width goes to the left.
double ShareLeft(AutoSize autoSize)
{
    return autoSize == AutoSize::Center ? 0.5 : autoSize == AutoSize::Right ? 1 : 0;
}

} // namespace

void TextField::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = Utf8::Repaired(text);
    LayoutChanged();
}

void TextField::SetFormat(const TextFormat& format)
{
    TextFormat merged = _format;
    const auto take = [](auto& mine, const auto& given) { mine = given ? given : mine; };
    take(merged.font, format.font);
    take(merged.color, format.color);
    take(merged.isBold, format.isBold);
    take(merged.isItalic, format.isItalic);
    take(merged.align, format.align);
    // A size of 0 becomes 1 and 900 becomes 500. NaN is left out because clamping would let it
    // through, and a format that holds it would never equal itself.
    if (format.size && !std::isnan(*format.size))
        merged.size = std::clamp(*format.size, SMALLEST_SIZE, LARGEST_SIZE);
    if (std::exchange(_format, merged) != merged)
        LayoutChanged();
}

void TextField::SetEmbedsFonts(bool embedsFonts)
{
    if (std::exchange(_embedsFonts, embedsFonts) != embedsFonts)
        LayoutChanged();
}

void TextField::SetAutoSize(AutoSize autoSize)
{
    _autoSize = autoSize;
    FollowText();
}

void TextField::SetWordWrap(bool wraps)
{
    if (std::exchange(_wraps, wraps) != wraps)
        LayoutChanged();
}

void TextField::SetWidth(double width)
{
    // The width is in the parent's units and the box in the field's own: at a scale of 2 or -2, a
    // width of 300 gives a box of 150. A scale of 0 gives infinity or NaN, which `Resize` ignores.
    Resize(_box.width, width / std::abs(ScaleX()));
}

void TextField::SetHeight(double height)
{
    Resize(_box.height, height / std::abs(ScaleY()));
}

const TextLayout& TextField::Layout() const
{
    const double room = _box.width - 2 * PADDING;
    if (!_layout) {
        const Font font{_embedsFonts ? Font().family : *_format.font, *_format.size, *_format.isBold,
                        *_format.isItalic};
        _layout.emplace(_text, font, *_format.align, room, _wraps);
    }
    // Without wrapping, the box can change its width while the layout is kept; the lines stay and
    // only their alignment moves.
    _layout->SetRoom(room);
    return *_layout;
}

TextEditor& TextField::Editor()
{
    if (!_editor)
        _editor = New<TextEditor>(*this);
    return *_editor;
}

DrawingPtr TextField::DrawContent() const
{
    const TextLayout& layout = Layout();
    const Matrix inside = Matrix::Shift(PADDING - (_editor ? _editor->Scroll() : 0), PADDING);
    std::vector<Placed> parts;
    if (_editor)
        parts.push_back({_editor->DrawSelection(), inside});
    for (const auto& [text, box] : layout.Runs()) {
        // Accents and slanted letters reach beyond their line.
        const Rect reach = Rect{0, -layout.Ascent(), box.width, box.height}.Grown(box.height);
        // The origin of the words is on their baseline: with an ascent of 10, a line whose top is
        // at 24 is placed at 34.
        parts.push_back({Drawing::Make(Drawing::Words{text, layout.GetFont(), *_format.color}, reach),
                         Matrix::Shift(box.x, box.y + layout.Ascent()).Then(inside)});
    }
    if (parts.empty())
        return Drawing::MakeGroup({});
    return Drawing::Make(Drawing::Sheet{.parts = std::move(parts), .keepsShapeAbout = Anchor()}, _box);
}

Hit TextField::HitContent(Point own)
{
    DisplayObject* const hit = DisplayObject::HitContent(own).drawn;
    return {hit, hit};
}

void TextField::Resize(double& side, double size)
{
    if (!std::isfinite(size) || side == size)
        return;
    side = std::max(size, 0.0);
    if (_wraps)
        _layout.reset();
    FollowText();
}

void TextField::LayoutChanged()
{
    _layout.reset();
    FollowText();
}

void TextField::FollowText()
{
    ContentChanged();
    if (_autoSize == AutoSize::None)
        return;
    _box.height = LinesHeight() + 2 * PADDING;
    if (_wraps)
        return;
    const double width = TextWidth() + 2 * PADDING;
    // Needs the old box width, so the new one is stored last. Going from 100 to 60 about the
    // center moves the origin by 20, and the middle stays where it was in the parent.
    const Point kept = Transform().Apply(Point{(_box.width - width) * ShareLeft(_autoSize), 0});
    SetPosition(kept.x, kept.y);
    _box.width = width;
}

/// The point that stays where it is when a stretch is undone: the side that the text is aligned to.
Point TextField::Anchor() const
{
    const Align align = *_format.align;
    const double aligned = align == Align::Center ? 0.5 : align == Align::Right || align == Align::End ? 1 : 0;
    const double share = _autoSize == AutoSize::None || _wraps ? aligned : ShareLeft(_autoSize);
    // Halfway down the lines, but never below the middle of the box: lines of 40 with padding give
    // 20, or 15 in a box of 30.
    return {_box.width * share, std::min(_box.height, LinesHeight() + 2 * PADDING) / 2};
}

} // namespace Platform

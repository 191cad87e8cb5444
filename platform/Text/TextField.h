#pragma once

#include "platform/Display/DisplayObject.h"
#include "platform/Text/TextLayout.h"

namespace Platform {

class TextEditor;

/// Which side of a field stays put while the field follows the size of its text.
enum class AutoSize
{
    None,
    Left,
    Center,
    Right,
};

/// A box of plain text in one format. What does not fit the box is cut off.
/// Inside a parent that is stretched more one way than the other, the letters keep their shape.
class TextField : public DisplayObject
{
public:
    /// Between the box and the text, on every side.
    static constexpr double PADDING = 2;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void AppendText(std::string_view text) { SetText(_text + std::string(text)); }

    /// Every attribute of the result is set.
    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);

    /// Whether the game's own font is used, whichever the format names.
    bool EmbedsFonts() const { return _embedsFonts; }
    void SetEmbedsFonts(bool embedsFonts);

    /// A field that wraps keeps its width and follows only the height of its text.
    void SetAutoSize(AutoSize autoSize);
    void SetWordWrap(bool wraps);

    /// These resize the box and leave the letters as they are.
    void SetWidth(double width) override;
    void SetHeight(double height) override;

    /// Both are 0 for the empty text.
    double TextWidth() const { return Layout().Width(); }
    double TextHeight() const { return _text.empty() ? 0 : LinesHeight(); }
    std::size_t LineCount() const { return Layout().Lines().size(); }
    const TextLayout& Layout() const;

    /// The field's caret and selection. The first call lets the player select; see `TextEditor` for typing.
    TextEditor& Editor();

protected:
    Rect BoundsUnder(const Matrix& matrix) const override { return matrix.BoundsOf(_box); }
    DrawingPtr DrawContent() const override;
    Hit HitContent(Point own) override;

private:
    friend class TextEditor;

    double LinesHeight() const { return static_cast<double>(LineCount()) * Layout().LineHeight(); }
    void Resize(double& side, double size);
    void LayoutChanged();
    void FollowText();
    Point Anchor() const;

    std::string _text;
    TextFormat _format{Font().family, Font().size, 0x000000, false, false, Align::Left};
    Rect _box{0, 0, 100, 100};
    AutoSize _autoSize = AutoSize::None;
    bool _wraps = false;
    bool _embedsFonts = false;
    mutable std::optional<TextLayout> _layout;
    Ref<TextEditor> _editor;
};

} // namespace Platform

#include "platform/Text/TextEditor.h"

#include "platform/Core/Run.h"
#include "platform/Data/Utf8.h"
#include "platform/Display/Keyboard.h"
#include "platform/Display/Stage.h"
#include "platform/Host/Host.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr Millis BLINK = 530;
constexpr double CARET_WIDTH = 1.5;
constexpr double SELECTION_ALPHA = 0.35;

/// Editing comes after the field's other listeners, which may prevent it.
constexpr int LAST = std::numeric_limits<int>::min();

} // namespace

TextEditor::TextEditor(TextField& field) : _field(&field)
{
    field.SetCursor(Cursor::Text);
    field.AddListener(Events::PRESS, {this, &TextEditor::On_Press});
    field.AddListener(Events::FOCUS_IN, {this, &TextEditor::On_FocusIn});
    field.AddListener(Events::FOCUS_OUT, {this, &TextEditor::On_FocusOut});
    field.AddListener(Events::KEY_DOWN, {this, &TextEditor::On_Key}, LAST);
    field.AddListener(Events::TEXT_TYPED, {this, &TextEditor::On_Typed}, LAST);
}

void TextEditor::SetAllowedCharacters(std::string_view characters)
{
    _allowed = Utf8::Decode(characters);
}

void TextEditor::Select(std::size_t anchor, std::size_t caret)
{
    _anchorFromEnd = Length() - std::min(anchor, Length());
    _caretFromEnd = Length() - std::min(caret, Length());
    if (_blink) {
        _blink->Reset();
        _blink->Start();
    }
    _field->ContentChanged();
}

void TextEditor::On_Press(const Event& event)
{
    MoveCaret(PositionUnder(event), false);
    Keyboard::Current().SetFocus(_field.Get());
    Stage::Current().AddListener(Events::POINTER_MOVE, {this, &TextEditor::On_Drag});
    Stage::Current().AddListener(Events::RELEASE, {this, &TextEditor::On_Release});
}

void TextEditor::On_Drag(const Event& event)
{
    MoveCaret(PositionUnder(event), true);
}

void TextEditor::On_Release()
{
    Stage::Current().RemoveListener(Events::POINTER_MOVE, {this, &TextEditor::On_Drag});
    Stage::Current().RemoveListener(Events::RELEASE, {this, &TextEditor::On_Release});
}

void TextEditor::On_Key(const Event& event)
{
    if (event.IsDefaultPrevented())
        return;
    const bool shift = event.As<KeyEvent>().shift;
    const std::size_t begin = SelectionBegin();
    const std::size_t end = SelectionEnd();
    const std::size_t before = Caret() - std::min<std::size_t>(Caret(), 1);
    const std::size_t after = std::min(Caret() + 1, Length());
    const bool hasSelection = begin != end;

    switch (event.As<KeyEvent>().key) {
    case Key::Left: return MoveCaret(hasSelection && !shift ? begin : before, shift);
    case Key::Right: return MoveCaret(hasSelection && !shift ? end : after, shift);
    case Key::LineStart: return MoveCaret(_field->Layout().LineOf(Caret()).begin, shift);
    case Key::LineEnd: return MoveCaret(_field->Layout().LineOf(Caret()).end, shift);
    case Key::SelectAll: return Select(0, Length());
    case Key::Backspace: return Replace(hasSelection ? begin : before, end, U"");
    case Key::Delete: return Replace(begin, hasSelection ? end : after, U"");
    case Key::Enter: return Insert(U"\n");
    default: return;
    }
}

void TextEditor::On_Typed(const Event& event)
{
    if (!event.IsDefaultPrevented())
        Insert(Utf8::Decode(event.As<TextEvent>().text));
}

void TextEditor::On_FocusIn()
{
    _blink = Timer::Every(BLINK, {this, &TextEditor::On_Blink});
    CurrentHost().window.SetTyping(_isEditable);
    _field->ContentChanged();
}

void TextEditor::On_FocusOut()
{
    _blink = nullptr;
    CurrentHost().window.SetTyping(false);
    _field->ContentChanged();
}

void TextEditor::On_Blink()
{
    _field->ContentChanged();
}

void TextEditor::MoveCaret(std::size_t position, bool keepsAnchor)
{
    Select(keepsAnchor ? FromStart(_anchorFromEnd) : position, position);
}

void TextEditor::Insert(std::u32string_view typed)
{
    const std::size_t kept = Length() - (SelectionEnd() - SelectionBegin());
    std::u32string accepted;
    for (const char32_t character : typed) {
        if (Accepts(character) && kept + accepted.size() < _maxLength)
            accepted += character;
    }
    if (!accepted.empty())
        Replace(SelectionBegin(), SelectionEnd(), accepted);
}

void TextEditor::Replace(std::size_t begin, std::size_t end, std::u32string_view characters)
{
    if (!_isEditable || (begin == end && characters.empty()))
        return;
    std::u32string text = _field->Layout().Characters();
    _field->SetText(Utf8::Encode(text.replace(begin, end - begin, characters)));
    MoveCaret(begin + characters.size(), false);
    _field->Dispatch(Event(Events::CHANGE, true));
}

bool TextEditor::Accepts(char32_t character) const
{
    const bool isControl = character < U' ' || (character >= 0x7F && character < 0xA0);
    if (isControl)
        return character == U'\n' && _isMultiline;
    return _allowed.empty() || _allowed.find(character) != std::u32string::npos;
}

std::size_t TextEditor::PositionUnder(const Event& event) const
{
    const Point own = _field->FromStage(event.As<PointerEvent>().position);
    return _field->Layout().PositionAt(own - Point{TextField::PADDING - Scroll(), TextField::PADDING});
}

double TextEditor::Scroll() const
{
    if (!_blink)
        return _scroll = 0;
    const double room = std::max(_field->OwnBounds().width - 2 * TextField::PADDING, 0.0);
    const double caret = _field->Layout().PlaceOf(Caret()).x;
    const double overflow = std::max(_field->TextWidth() - room, 0.0);
    return _scroll = std::clamp(std::clamp(_scroll, caret - room, caret), 0.0, overflow);
}

DrawingPtr TextEditor::DrawSelection() const
{
    const TextLayout& layout = _field->Layout();
    std::vector<Placed> parts;
    const auto fill = [&](Point topLeft, double width, double alpha) {
        const Rect rect{topLeft.x, topLeft.y, width, layout.LineHeight()};
        parts.push_back({Drawing::MakeFill(rect.Corners(), *_field->Format().color), {}, alpha});
    };

    for (const TextLayout::Line& line : layout.Lines()) {
        const std::size_t begin = std::max(line.begin, SelectionBegin());
        const std::size_t end = std::min(line.end, SelectionEnd());
        if (_blink && begin < end) {
            const Point from = layout.PlaceOf(begin);
            const Point to = layout.PlaceOf(end);
            fill(from, to.y == from.y ? to.x - from.x : line.width - from.x, SELECTION_ALPHA);
        }
    }
    if (_blink && _isEditable && _blink->TickCount() % 2 == 0)
        fill(layout.PlaceOf(Caret()), CARET_WIDTH, 1);
    return Drawing::MakeGroup(std::move(parts));
}

} // namespace Platform

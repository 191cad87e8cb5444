#pragma once

#include "platform/Core/Timer.h"
#include "platform/Text/TextField.h"

namespace Platform {

/// The caret and selection of a text field, and the player's typing into it.
/// The field sends `CHANGE` after each edit by the player, and not when code sets its text.
class TextEditor : public Object
{
public:
    explicit TextEditor(TextField& field);

    /// Whether the player can change the text, and not only select it.
    void SetEditable(bool isEditable) { _isEditable = isEditable; }
    /// Whether Enter starts a new line.
    void SetMultiline(bool isMultiline) { _isMultiline = isMultiline; }
    /// In characters. Like the allowed characters, it binds the player and not the code.
    void SetMaxLength(std::size_t maxLength) { _maxLength = maxLength; }
    /// The empty text allows all.
    void SetAllowedCharacters(std::string_view characters);

    std::size_t Caret() const { return FromStart(_caretFromEnd); }
    std::size_t SelectionBegin() const { return FromStart(std::max(_caretFromEnd, _anchorFromEnd)); }
    std::size_t SelectionEnd() const { return FromStart(std::min(_caretFromEnd, _anchorFromEnd)); }
    void Select(std::size_t anchor, std::size_t caret);

private:
    friend class TextField;

    void On_Press(const Event& event);
    void On_Drag(const Event& event);
    void On_Release();
    void On_Key(const Event& event);
    void On_Typed(const Event& event);
    void On_FocusIn();
    void On_FocusOut();
    void On_Blink();

    void MoveCaret(std::size_t position, bool keepsAnchor);
    void Insert(std::u32string_view typed);
    void Replace(std::size_t begin, std::size_t end, std::u32string_view characters);
    bool Accepts(char32_t character) const;
    std::size_t PositionUnder(const Event& event) const;
    std::size_t Length() const { return _field->Layout().Characters().size(); }
    std::size_t FromStart(std::size_t fromEnd) const { return Length() - std::min(fromEnd, Length()); }

    /// How far the text is moved left to keep the caret in the box.
    double Scroll() const;
    DrawingPtr DrawSelection() const;

    Weak<TextField> _field;
    bool _isEditable = false;
    bool _isMultiline = false;
    std::size_t _maxLength = std::u32string::npos;
    std::u32string _allowed;

    // Counted from the end, so that they stay put when a listener takes back what was just typed.
    std::size_t _caretFromEnd = 0;
    std::size_t _anchorFromEnd = 0;

    Ref<Timer> _blink; ///< Only while the field has the focus.
    mutable double _scroll = 0;
};

} // namespace Platform

#pragma once

#include "platform/Display/Sprite.h"
#include "platform/Text/TextField.h"

namespace Platform {

/// A text field taken apart, so that its letters can be tweened one by one.
/// The children are the letters in reading order, without the blanks, each with the field's format and filters.
class SplitText : public Sprite
{
public:
    /// Takes the field's place in its parent.
    explicit SplitText(TextField& field);

    const std::string& Text() const { return _field->Text(); }

    /// Gives the place back to the field.
    void Undo();

private:
    Ref<TextField> _field;
};

} // namespace Platform

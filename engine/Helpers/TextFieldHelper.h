#pragma once

#include "engine/Namespace.h"
#include "platform/Text/TextField.h"

namespace TidbitEngine::TextFieldHelper {

/// A field 10 wider and 4 higher than its text.
Ref<TextField> CreateTextBox(std::string_view text, const TextFormat& format, bool embedsFonts = false);
Ref<TextField> CreateTextBoxWidthHeight(std::string_view text, int width, int height, const TextFormat& format,
                                        bool embedsFonts = false);

/// The alignment is "Right", "Center", "Left", "End", "Justify" or "Start"; any other word leaves it unset.
TextFormat SetFormat(const std::string& font, int size, std::string_view color, std::string_view alignment = "Center",
                     bool isBold = false, bool isItalic = false);

/// Moves the field down by half of the height that its text leaves free.
void VerticalAlignTextField(TextField& field);
/// Makes the field 15 wider and 15 higher than its text would be unwrapped.
void ChangeTextBoxSizeToTextLength(TextField& field);
/// Shrinks the text a point at a time until it fits, or has only one point left.
void FitTextWidth(TextField& field, double maxWidth);

} // namespace TidbitEngine::TextFieldHelper

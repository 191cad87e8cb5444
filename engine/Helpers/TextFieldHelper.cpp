/*
 * Creates text fields and fits fields and texts to each other. Filled makes a field with its
 * format and text but sets no size, so that callers can either measure the text or impose a size
 * of their own. The adjusting functions change the field they are given, and their results depend
 * on its text and format at that moment, so they belong after both are set.
 */
#include "engine/Helpers/TextFieldHelper.h"

#include "engine/Helpers/ColorText.h"
#include "platform/Data/Numbers.h"

#include <cmath>
#include <map>

namespace TidbitEngine::TextFieldHelper {
namespace {

Ref<TextField> Filled(std::string_view text, const TextFormat& format, bool embedsFonts)
{
    auto field = New<TextField>();
    field->SetFormat(format);
    field->SetEmbedsFonts(embedsFonts);
    field->SetText(text);
    return field;
}

} // namespace

Ref<TextField> CreateTextBox(std::string_view text, const TextFormat& format, bool embedsFonts)
{
    auto field = Filled(text, format, embedsFonts);
    // The size can only be taken now, since the measures come from the text and format just set.
    field->SetSize(field->TextWidth() + 10, field->TextHeight() + 4);
    return field;
}

Ref<TextField> CreateTextBoxWidthHeight(std::string_view text, int width, int height, const TextFormat& format,
                                        bool embedsFonts)
{
    auto field = Filled(text, format, embedsFonts);
    field->SetSize(width, height);
    return field;
}

TextFormat SetFormat(const std::string& font, int size, std::string_view color, std::string_view alignment, bool isBold,
                     bool isItalic)
{
    // Built once, on the first call. The keys are views of literals, which live as long as the
    // program. Case matters: "right" is not found.
    static const std::map<std::string_view, Align> ALIGNMENTS{
        {"Right", Align::Right}, {"Center", Align::Center},   {"Left", Align::Left},
        {"End", Align::End},     {"Justify", Align::Justify}, {"Start", Align::Start},
    };
    TextFormat format{font, size, ReadColor(color), isBold, isItalic};
    if (const auto known = ALIGNMENTS.find(alignment); known != ALIGNMENTS.end())
        format.align = known->second;
    return format;
}

// In a field 100 high, a text of 40 moves it down by 30; a text higher than the field moves it up.
// The shift starts from the present position, so a second call moves the field again.
void VerticalAlignTextField(TextField& field)
{
    field.SetY(field.Y() + RoundHalfUp((field.Height() - field.TextHeight()) / 2));
}

void ChangeTextBoxSizeToTextLength(TextField& field)
{
    // A fresh field does the measuring, as the given one may wrap its text at its present width
    // and so report other measures.
    const auto probe = Filled(field.Text(), field.Format(), false);
    field.SetSize(probe->TextWidth() + 15, probe->TextHeight() + 15);
}

void FitTextWidth(TextField& field, double maxWidth)
{
    // The format must have a size. The first try is one below it, rounded down, so 12.5 starts at
    // 11. The width is tested before each step, so a text that already fits changes nothing, not
    // even the field's width.
    for (double size = std::floor(*field.Format().size) - 1; size >= 1 && field.TextWidth() > maxWidth; --size) {
        field.SetFormat({.size = size});
        field.SetWidth(field.TextWidth() + 4);
    }
}

} // namespace TidbitEngine::TextFieldHelper

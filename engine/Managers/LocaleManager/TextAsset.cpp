/*
 * Turns the strings of a locale entry into a text with a format, and makes changed copies that
 * leave the original untouched.
 */
#include "engine/Managers/LocaleManager/TextAsset.h"

#include "engine/Helpers/ColorText.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Texts.h"

namespace TidbitEngine {

TextAsset::TextAsset(std::string text, const std::string& font, std::string_view size, std::string_view color)
    : _text(std::move(text))
{
    if (!font.empty())
        _format.font = font;
    // Zero, negative sizes and NaN fail this comparison and leave the size unset.
    if (const double points = TextToNumber(size); points > 0)
        _format.size = points;
    if (!color.empty())
        _format.color = ReadColor(color);
}

TextAsset TextAsset::Sized(double size) const
{
    TextAsset copy = *this;
    copy._format.size = size;
    return copy;
}

TextAsset TextAsset::Plus(std::string_view more) const
{
    TextAsset copy = *this;
    copy._text += more;
    return copy;
}

TextAsset TextAsset::Filled(const List& values) const
{
    TextAsset copy = *this;
    // "{0} of {1}" filled with "a" and "b" becomes "a of b".
    copy._text = FillPlaceholders(_text, values);
    return copy;
}

} // namespace TidbitEngine

#include "engine/Managers/LocaleManager/TextAsset.h"

#include "engine/Helpers/ColorText.h"
#include "platform/Data/Numbers.h"

namespace TidbitEngine {

TextAsset::TextAsset(std::string text, const std::string& font, std::string_view size, std::string_view color)
    : _text(std::move(text))
{
    if (!font.empty())
        _format.font = font;
    if (const double points = TextToNumber(size); points > 0)
        _format.size = points;
    if (!color.empty())
        _format.color = ReadColor(color);
}

} // namespace TidbitEngine

#pragma once

#include "engine/Namespace.h"
#include "platform/Text/TextFormat.h"

namespace TidbitEngine {

/// A text of the locale file, with a format of its own that its holder may change.
class TextAsset
{
public:
    /// The size is in points and the colour six hexadecimal digits. What is empty stays unset.
    TextAsset(std::string text, const std::string& font, std::string_view size, std::string_view color);

    const std::string& Text() const { return _text; }
    const TextFormat& Format() const { return _format; }
    TextFormat& Format() { return _format; }

private:
    std::string _text;
    TextFormat _format;
};

} // namespace TidbitEngine

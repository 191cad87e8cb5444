#pragma once

#include "engine/Namespace.h"
#include "platform/Data/Value.h"
#include "platform/Text/TextFormat.h"

namespace TidbitEngine {

/// A text of the locale file, with a format of its own that its holder may change.
class TextAsset
{
public:
    /// The size is in points and the colour six hexadecimal digits. What is empty stays unset.
    TextAsset(std::string text, const std::string& font, std::string_view size, std::string_view color);

    const std::string& Text() const { return _text; }

    // Copies with one thing changed, so that a line can say what it shows: `Text(KEY).Sized(32)`.

    TextAsset Sized(double size) const;
    TextAsset Plus(std::string_view more) const;
    /// With "{0}", "{1}" and so on replaced by the values in order.
    TextAsset Filled(const List& values) const;

    const TextFormat& Format() const { return _format; }
    TextFormat& Format() { return _format; }

private:
    std::string _text;
    TextFormat _format;
};

} // namespace TidbitEngine

#pragma once

#include "platform/Host/Graphics.h"

#include <optional>

namespace Platform {

enum class Align
{
    Left,
    Center,
    Right,
    Justify,
    Start, ///< Lines run from left to right, so this is the left.
    End,
};

/// How a text looks. Applying a format leaves alone whatever it does not set.
struct TextFormat
{
    std::optional<std::string> font;
    std::optional<double> size; ///< In points, which are stage units.
    std::optional<Color> color;
    std::optional<bool> isBold;
    std::optional<bool> isItalic;
    std::optional<Align> align;

    bool operator==(const TextFormat&) const = default;
};

} // namespace Platform

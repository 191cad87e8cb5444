/*
 * Turns hexadecimal text into a colour, keeping the low 24 bits of the number.
 */
#include "engine/Helpers/ColorText.h"

#include <charconv>

namespace TidbitEngine {

Color ReadColor(std::string_view text)
{
    std::uint64_t number = 0;
    // Reading stops at the first character that is no hexadecimal digit, so a leading "#" gives 0
    // and so does "0x".
    std::from_chars(text.data(), text.data() + text.size(), number, 16);
    return number & 0xFFFFFF;
}

} // namespace TidbitEngine

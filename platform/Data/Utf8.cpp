#include "platform/Data/Utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace Platform::Utf8 {

std::string Repaired(std::string_view text)
{
    if (utf8::is_valid(text.begin(), text.end()))
        return std::string(text);
    // The library raises an error for a character that the end cuts short, so the text is given another end.
    std::string repaired = utf8::replace_invalid(std::string(text) + ' ');
    repaired.pop_back();
    return repaired;
}

std::u32string Decode(std::string_view text)
{
    return utf8::utf8to32(Repaired(text));
}

std::string Encode(std::u32string_view characters)
{
    return utf8::utf32to8(characters);
}

std::size_t Length(std::string_view text)
{
    return Decode(text).size();
}

std::string Slice(std::string_view text, std::size_t start, std::size_t count)
{
    const std::u32string characters = Decode(text);
    return Encode(characters.substr(std::min(start, characters.size()), count));
}

int Compare(std::string_view left, std::string_view right)
{
    return SortKey(left).compare(SortKey(right));
}

std::u16string SortKey(std::string_view text)
{
    return utf8::utf8to16(Repaired(text));
}

} // namespace Platform::Utf8

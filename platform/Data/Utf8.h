#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8. These count and cut them by character, and read a broken byte as the replacement character.
namespace Platform::Utf8 {

std::string Repaired(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);

/// Up to `count` characters from the one at `start`, as far as the text goes.
std::string Slice(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// Negative, 0 or positive, in the order of UTF-16 code units.
int Compare(std::string_view left, std::string_view right);
/// The text's UTF-16 code units, which compare as `Compare` does: a key to sort many texts by.
std::u16string SortKey(std::string_view text);

} // namespace Platform::Utf8

/*
 * Trims, splits, joins and fills texts byte by byte. UTF-8 characters stay whole as long as the
 * separator is an ASCII one.
 */
#include "platform/Data/Texts.h"

#include <charconv>

namespace Platform {

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one empty piece, the result is never empty, and "a,,b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, char separator)
{
    std::string joined;
    for (const auto& piece : pieces) {
        // Compares addresses, since a later piece may equal the first in content.
        if (&piece != pieces.data())
            joined += separator;
        joined += piece;
    }
    return joined;
}

std::string FillPlaceholders(std::string_view text, const List& values)
{
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [after, error] = std::from_chars(at + 1, end, index);
            // `after` is checked against the end before it is read, as the text may stop within
            // the digits.
            if (error == std::errc() && after != end && *after == '}' && index < values.size()) {
                filled += values[index].ToText();
                at = after;
                continue;
            }
        }
        // A brace that opens no placeholder is copied alone and the search goes on behind it:
        // "{{0}" with the value "a" gives "{a".
        filled += *at;
    }
    return filled;
}

} // namespace Platform

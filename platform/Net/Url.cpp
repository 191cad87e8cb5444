/*
 * Encodes and takes apart addresses and form fields, builds requests from them, and decides which
 * addresses may be contacted. Forms are written and read by a matching pair of percent-encoding
 * helpers. The permission checks lower the case first, then test the scheme, and only then cut out
 * the authority, which relies on "://" being there.
 */
#include "platform/Net/Url.h"

#include "platform/Data/Texts.h"

#include <algorithm>
#include <charconv>

namespace Platform::Url {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast to unsigned keeps such bytes from
// giving a negative index into the digits.
std::string Escaped(std::string_view text, std::string_view kept)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || kept.find(c) != std::string_view::npos)
            result += c;
        else
            result += {'%', HEX[byte >> 4], HEX[byte & 15]};
    }
    return result;
}

// "%41" becomes "A", and "+" a space. A percent sign without two hexadecimal digits after it, as
// in "5%" or "%zz", stays as it is.
std::string Unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

/// Strict on purpose: whatever a host's own parser might read as another machine is refused.
bool IsLoopback(std::string_view authority)
{
    // Cuts off a port only if it is all digits: "[::1]:8080" becomes "[::1]", while a bare "[::1]"
    // keeps its last group because "1]" is no number. "localhost:" keeps its colon and is refused.
    if (const auto colon = authority.rfind(':');
        colon != std::string_view::npos && IsNumber(authority.substr(colon + 1)))
        authority = authority.substr(0, colon);
    const std::vector<std::string> numbers = Split(authority, '.');
    // The length is tested before the conversion, which would throw on a number too large for an
    // int.
    const auto isByte = [](const std::string& n) { return IsNumber(n) && n.size() <= 3 && std::stoi(n) < 256; };
    return authority == "localhost" || authority == "[::1]" ||
           (numbers.size() == 4 && numbers[0] == "127" && std::all_of(numbers.begin(), numbers.end(), isByte));
}

/// What lies between "://" and the path.
std::string Authority(const std::string& address)
{
    const std::string rest = address.substr(address.find("://") + 3);
    return rest.substr(0, rest.find_first_of("/?#"));
}

} // namespace

// A "%" is encoded too, so an address that already holds "%20" comes out with "%2520". Brackets
// count as a host only when "://[" comes before the first slash; without a closing bracket, npos +
// 1 wraps to 0 and everything is escaped.
std::string Encode(std::string_view address)
{
    // The brackets round a numeric host belong to the address.
    const std::size_t kept = address.find("://[") < address.find('/') ? address.find(']') + 1 : 0;
    return std::string(address.substr(0, kept)) + Escaped(address.substr(kept), "-._~!*'();/?:@&=+$,#");
}

std::string EncodeComponent(std::string_view text)
{
    return Escaped(text, "-._~");
}

std::string EncodeForm(const Record& fields)
{
    std::string form;
    for (const auto& [key, value] : fields) {
        if (!value.IsNone())
            form += (form.empty() ? "" : "&") + EncodeComponent(key) + "=" + EncodeComponent(value.ToText());
    }
    return form;
}

// Splits at the first "=", so "a=b=c" gives "a" the value "b=c". A name without "=" gets an empty
// text, and empty pairs, as in "a=1&&b=2", are skipped.
Record DecodeForm(std::string_view form)
{
    Record fields;
    for (const std::string& pair : Split(form, '&')) {
        const auto equals = pair.find('=');
        if (!pair.empty())
            fields.Set(Unescaped(pair.substr(0, equals)),
                       equals == pair.npos ? "" : Unescaped(pair.substr(equals + 1)));
    }
    return fields;
}

HttpRequest Request(const std::string& address, const Record& fields, const std::string& method)
{
    const std::string form = EncodeForm(fields);
    if (method != "GET" || form.empty())
        return {address, method, form};
    // The fragment has to go, or the fields would end up behind it: "p?x=1#top" with a=2 becomes
    // "p?x=1&a=2".
    const std::string sent = address.substr(0, address.find('#'));
    return {sent + (sent.find('?') == std::string::npos ? "?" : "&") + form, method};
}

// The result is a view into the given text and must not outlive it.
std::string_view WithoutQuery(std::string_view address)
{
    return address.substr(0, address.find_first_of("?#"));
}

std::string_view Query(std::string_view address)
{
    address = address.substr(0, address.find('#'));
    // Skips the "?" itself. Without one, the minimum keeps the start at the end of the text, where
    // substr gives an empty view instead of throwing.
    return address.substr(std::min(WithoutQuery(address).size() + 1, address.size()));
}

bool IsAllowed(std::string_view address)
{
    const std::string lower = ToLower(address);
    return (lower.starts_with("https://") && !Authority(lower).empty()) || IsOnThisMachine(lower);
}

bool IsOnThisMachine(std::string_view address)
{
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") && IsLoopback(Authority(lower));
}

} // namespace Platform::Url

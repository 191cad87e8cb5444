/*
 * Converts doubles to decimal text and back, wraps them into 32 bits and rounds them. The fmt and
 * fast_float libraries handle the digits, while the code around them settles blanks, signs,
 * infinities and the form of exponents.
 */
#include "platform/Data/Numbers.h"

#include "platform/Data/Texts.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Writes "1.5e+16" or "1.5e-05" in our own form.
std::string Respell(const std::string& scientific, std::size_t e)
{
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string digits = scientific.substr(0, e);
    if (exponent >= 21 || exponent < -6)
        return fmt::format("{}e{:+}", digits, exponent);

    // "1.5e+16" becomes "15" filled up to 17 digits, and "1.5e-05" becomes "0." with four zeros
    // before "15".
    std::erase(digits, '.');
    if (exponent < 0)
        return "0." + std::string(-exponent - 1, '0') + digits;
    digits.resize(exponent + 1, '0');
    return digits;
}

} // namespace

std::string NumberToText(double number)
{
    if (std::isnan(number))
        return "NaN";
    // Negative zero is not below 0, so it is written "0".
    const std::string sign = number < 0 ? "-" : "";
    if (std::isinf(number))
        return sign + "Infinity";

    const std::string shortest = fmt::format("{}", std::abs(number));
    const auto e = shortest.find('e');
    return sign + (e == std::string::npos ? shortest : Respell(shortest, e));
}

double TextToNumber(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return 0;
    const double sign = text.front() == '-' ? -1 : 1;
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    if (text == "Infinity")
        return sign * std::numeric_limits<double>::infinity();
    // Keeps out what fast_float would take as well: "nan", "inf" and a second minus, as in "--5".
    if (text.find_first_of(".0123456789") != 0)
        return NOT_A_NUMBER;

    double number = 0;
    const char* end = text.data() + text.size();
    return fast_float::from_chars(text.data(), end, number).ptr == end ? sign * number : NOT_A_NUMBER;
}

std::optional<double> LeadingInteger(std::string_view text)
{
    text = Trim(text);
    const std::size_t first = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const std::string_view number = text.substr(0, text.find_first_not_of("0123456789", first));
    // A sign alone or a text without leading digits gives none.
    return number.size() > first ? std::optional(TextToNumber(number)) : std::nullopt;
}

std::uint32_t ToUnsigned(double number)
{
    // The remainder keeps its sign and fits into 64 bits, so the casts are well defined: -1
    // becomes 4294967295, and 4294967297 becomes 1.
    return std::isfinite(number) ? static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32))) : 0;
}

std::int32_t ToInteger(double number)
{
    return static_cast<std::int32_t>(ToUnsigned(number));
}

double RoundHalfUp(double number)
{
    const double below = std::floor(number);
    // -2.5 has the floor -3 and gives -2. Adding 0.5 before the floor could round the sum itself:
    // 0.49999999999999994 would give 1.
    return number - below >= 0.5 ? below + 1 : below;
}

} // namespace Platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The shortest decimal text that reads back as the number: "0.1", "1500", "NaN". An exponent is written only
/// from 1e+21 up and below 0.000001.
std::string NumberToText(double number);

/// The decimal number that the whole text is, blanks around it aside: 0 for no text, NaN for anything else.
double TextToNumber(std::string_view text);

/// The whole number that a text begins with, after blanks and a sign: 12 for "12px".
std::optional<double> LeadingInteger(std::string_view text);

// The whole part, wrapped into 32 bits, so that -1 is the largest unsigned value. NaN and infinities give 0.
std::uint32_t ToUnsigned(double number);
std::int32_t ToInteger(double number);

/// The nearest whole number; halves go up.
double RoundHalfUp(double number);

} // namespace Platform

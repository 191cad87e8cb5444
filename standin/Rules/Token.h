#pragma once

#include "standin/Rules/Dice.h"

#include <string>

namespace StandIn {

/// In hexadecimal digits.
constexpr int TOKEN_LENGTH = 32;

/// A secret that only its holder knows.
inline std::string NewToken(const Dice& dice)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string token;
    while (token.size() < TOKEN_LENGTH)
        token += DIGITS[dice.Roll(0, DIGITS.size() - 1)];
    return token;
}

/// A number of that many decimal digits, the first of which is not 0.
inline std::string NewNumber(const Dice& dice, int digits)
{
    std::string number(1, static_cast<char>('0' + dice.Roll(1, 9)));
    while (std::ssize(number) < digits)
        number += static_cast<char>('0' + dice.Roll(0, 9));
    return number;
}

} // namespace StandIn

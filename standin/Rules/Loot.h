#pragma once

#include "standin/Store/Account.h"

#include <cmath>

namespace StandIn {

/// To the nearest whole number.
inline Amount Times(Amount amount, double factor)
{
    return std::llround(static_cast<double>(amount) * factor);
}

inline Amount PercentOf(Amount amount, Amount percent)
{
    return Times(amount, static_cast<double>(percent) / 100);
}

/// What a deed brings, or costs where it is negative.
struct Loot
{
    Amount experience = 0;
    Amount purrweed = 0;
    Amount cash = 0;
    Amount goldfish = 0;

    Loot operator*(double factor) const
    {
        return {Times(experience, factor), Times(purrweed, factor), Times(cash, factor), Times(goldfish, factor)};
    }
};

} // namespace StandIn

#pragma once

#include <cstdint>
#include <string>

namespace StandIn {

/// Seconds since the start of 1970 in UTC.
using Time = std::int64_t;

constexpr Time MINUTE = 60;
constexpr Time HOUR = 60 * MINUTE;
constexpr Time DAY = 24 * HOUR;

/// A day of this machine's calendar.
struct LocalDay
{
    explicit LocalDay(Time time);

    int number; ///< Counted from the start of 1970.
    int monthNumber;
    int dayOfMonth;
    int daysInMonth;
};

/// In local time, which is how the game reads it.
std::string DateText(Time time, const char* format = "%Y-%m-%d %H:%M:%S");

} // namespace StandIn

#pragma once

#include "platform/Core/Time.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A reading of the device's local clock. In `Date::FromLocal` a field may overflow into the next larger one.
struct LocalTime
{
    int year = 1970;
    int month = 1; ///< From 1.
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    Millis milliseconds = 0;

    bool operator==(const LocalTime&) const = default;
};

/// A moment, to the millisecond.
class Date
{
public:
    /// Counted from the start of 1970 in UTC.
    constexpr explicit Date(Millis time = 0) : _time(time) {}

    /// The calendar as it stood at the start of the run, moved on by the run's clock.
    static Date Now();

    /// A reading that daylight saving skips or repeats is taken by the clock from before the change.
    static Date FromLocal(const LocalTime& local);

    /// Reads "2026/05/07 13:45:10", or the day alone, as local time. None for any other text or an impossible date.
    static std::optional<Date> Parse(std::string_view text);

    constexpr Millis Time() const { return _time; }
    LocalTime Local() const;
    /// The local reading with its day, month and offset from GMT, as in "Tue Mar 10 12:00:00 GMT+0100 2026".
    std::string ToText() const;

    constexpr Date operator+(Millis span) const { return Date(_time + span); }
    constexpr Millis operator-(Date earlier) const { return _time - earlier._time; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 that a defaulted comparison holds inside
    auto operator<=>(const Date&) const = default;

private:
    Millis _time;
};

} // namespace Platform

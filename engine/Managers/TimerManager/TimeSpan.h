#pragma once

#include "engine/Namespace.h"
#include "platform/Data/Date.h"

namespace TidbitEngine {

/// A duration in whole milliseconds. A negative one has negative parts.
class TimeSpan
{
public:
    static constexpr double MILLISECONDS_IN_DAY = 86'400'000;
    static constexpr double MILLISECONDS_IN_HOUR = 3'600'000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60'000;
    static constexpr double MILLISECONDS_IN_SECOND = 1000;

    /// A fraction is cut off downwards.
    explicit TimeSpan(double milliseconds);

    static TimeSpan fromDates(Date start, Date end) { return TimeSpan(static_cast<double>(end - start)); }
    static TimeSpan fromMilliseconds(double count) { return TimeSpan(count); }
    static TimeSpan fromSeconds(double count) { return TimeSpan(count * MILLISECONDS_IN_SECOND); }
    static TimeSpan fromMinutes(double count) { return TimeSpan(count * MILLISECONDS_IN_MINUTE); }
    static TimeSpan fromHours(double count) { return TimeSpan(count * MILLISECONDS_IN_HOUR); }
    static TimeSpan fromDays(double count) { return TimeSpan(count * MILLISECONDS_IN_DAY); }

    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;

    double totalDays() const { return _total / MILLISECONDS_IN_DAY; }
    double totalHours() const { return _total / MILLISECONDS_IN_HOUR; }
    double totalMinutes() const { return _total / MILLISECONDS_IN_MINUTE; }
    double totalSeconds() const { return _total / MILLISECONDS_IN_SECOND; }
    double totalMilliseconds() const { return _total; }

    /// On the local clock: a day after noon is noon, even across a change of daylight saving.
    Date add(Date date) const;

private:
    double _total;
};

} // namespace TidbitEngine

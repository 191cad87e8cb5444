/*
 * Splits a count of milliseconds into days and smaller parts, and moves a date by it on the local
 * clock.
 */
#include "engine/Managers/TimerManager/TimeSpan.h"

#include "platform/Data/Numbers.h"

#include <algorithm>
#include <cmath>

namespace TidbitEngine {

TimeSpan::TimeSpan(double milliseconds) : _total(std::floor(milliseconds)) {}

int TimeSpan::days() const
{
    return ToInteger(totalDays());
}

int TimeSpan::hours() const
{
    // Whole days drop out: 90,000,000 ms are 25 hours, so days gives 1 and this gives 1.
    return ToInteger(std::fmod(totalHours(), 24));
}

int TimeSpan::minutes() const
{
    return ToInteger(std::fmod(totalMinutes(), 60));
}

int TimeSpan::seconds() const
{
    return ToInteger(std::fmod(totalSeconds(), 60));
}

int TimeSpan::milliseconds() const
{
    return ToInteger(_total) % 1000;
}

Date TimeSpan::add(Date date) const
{
    constexpr double LONGEST = 10'000 * 365 * MILLISECONDS_IN_DAY;
    // NaN and huge values cannot be cast to an integer, so NaN counts as 0 and the rest is held
    // within 10,000 years.
    const Millis span = std::isnan(_total) ? 0 : static_cast<Millis>(std::clamp(_total, -LONGEST, LONGEST));
    LocalTime reading = date.Local();
    reading.milliseconds += span;
    const Date onLocalClock = Date::FromLocal(reading);
    // In the hour that the clock shows twice, the right reading may be the wrong moment.
    return onLocalClock.Local() == (date + span).Local() ? date + span : onLocalClock;
}

} // namespace TidbitEngine

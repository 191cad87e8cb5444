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
    LocalTime local = date.Local();
    local.milliseconds += std::isnan(_total) ? 0 : static_cast<Millis>(std::clamp(_total, -LONGEST, LONGEST));
    return Date::FromLocal(local);
}

} // namespace TidbitEngine

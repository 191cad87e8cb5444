/*
 * Counts the whole seconds between two dates down by one per timer tick, and keeps them split into
 * days, hours, minutes and seconds. Both a new pair of dates and a tick go through `SetRemainder`,
 * so the split always matches the remainder.
 */
#include "engine/Managers/TimerManager/CountDownDateTimer.h"

#include <algorithm>
#include <cmath>

namespace TidbitEngine {

CountDownDateTimer::CountDownDateTimer(Date from, Date to, std::string id)
{
    SetDates(from, to, std::move(id));
    _timer->AddListener(Events::TICK, {this, &CountDownDateTimer::On_Tick});
}

void CountDownDateTimer::SetDates(Date from, Date to, std::string id)
{
    _id = std::move(id);
    SetRemainder(static_cast<double>(to - from) / 1000);
}

void CountDownDateTimer::On_Tick()
{
    SetRemainder(_remainder - 1.0);
    // Zero still counts as a change: from 2, the ticks give 1 and 0 with CHANGE, then -1 with
    // COMPLETE.
    if (_remainder >= 0)
        return Dispatch(Event(Events::CHANGE, true));
    Dispatch(Event(Events::COMPLETE, true));
    Stop();
}

void CountDownDateTimer::SetRemainder(double seconds)
{
    // Wrapping round would make a date more than 68 years away seem to be on the other side of now.
    using Limits = std::numeric_limits<int>;
    _remainder = static_cast<int>(std::clamp<double>(seconds, Limits::min(), Limits::max()));

    const auto down = [](double part) { return static_cast<int>(std::floor(part)); };
    // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
    _time = {down(_remainder / 86400.0), down(std::fmod(_remainder / 3600.0, 24)),
             down(std::fmod(_remainder / 60.0, 60)), _remainder % 60};
}

} // namespace TidbitEngine

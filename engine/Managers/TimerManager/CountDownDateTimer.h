#pragma once

#include "engine/Managers/TimerManager/TimeObject.h"
#include "engine/Namespace.h"
#include "platform/Core/Timer.h"
#include "platform/Data/Date.h"

namespace TidbitEngine {

/// Counts down the seconds between two dates. It sends `CHANGE` each second down to zero, and `COMPLETE` one second
/// after that. It ends with its owner, who keeps a `Ref` to it.
class CountDownDateTimer : public EventDispatcher
{
public:
    CountDownDateTimer(Date from, Date to, std::string id = "");

    /// Neither starts nor stops.
    void SetDates(Date from, Date to, std::string id = "");

    void Start() { _timer->Start(); }
    void Stop() { _timer->Stop(); }

    int SecondsRemaining() const { return _remainder; }
    /// The remainder's parts, kept up to date in place.
    TimeObject& Time() { return _time; }
    const std::string& ID() const { return _id; }

private:
    void On_Tick();
    void SetRemainder(double seconds);

    std::string _id;
    int _remainder = 0;
    TimeObject _time;
    Ref<Timer> _timer = New<Timer>(1000);
};

} // namespace TidbitEngine

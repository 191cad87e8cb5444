#pragma once

#include "game/Managers/GameManager.h"
#include "platform/Data/Date.h"
#include "platform/Data/Value.h"

#include <optional>

namespace BosswickCom {

/// The server's clock, set once from the game data and run on the time elapsed since. The device's calendar plays
/// no part, so setting it or crossing a change of daylight saving moves nothing.
class ServerTimeManager : public GameManager<ServerTimeManager>
{
public:
    ServerTimeManager() : GameManager("ServerTimeManager") {}

    /// From row 0 of the `ServerTime` block, the first time only.
    void SetServerTime(const Value& block);

    /// The server's date and time now. Raises before the clock is set.
    Platform::Date CurrDate() const;
    /// Of the server's month and day when the clock was set: they do not move on during a run.
    std::uint32_t DaysInMonth() const { return _daysInMonth; }
    std::uint32_t CurrentDay() const { return _currentDay; }

private:
    Millis _setAt = 0; ///< On the run's clock, which counts elapsed time.
    std::optional<Platform::Date> _serverDate;
    std::uint32_t _daysInMonth = 0;
    std::uint32_t _currentDay = 0;
};

} // namespace BosswickCom

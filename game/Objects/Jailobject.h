#pragma once

#include "game/Objects/Reply.h"

namespace BosswickCom {

/// Whether the player sits in jail, and until when.
class Jailobject
{
public:
    Jailobject(bool isInJail, Platform::Date serverTime, std::optional<Platform::Date> leaveTime,
               std::uint32_t leavecost)
        : _isInJail(isInJail), _serverTime(serverTime), _leaveTime(leaveTime), _leavecost(leavecost)
    {}

    bool IsInJail() const { return _isInJail; }
    /// The jail countdown runs from it.
    Platform::Date ServerTime() const { return _serverTime; }
    /// The end of the term.
    std::optional<Platform::Date> LeaveTime() const { return _leaveTime; }
    /// Goldfish to leave at once.
    std::uint32_t Leavecost() const { return _leavecost; }

private:
    bool _isInJail;
    Platform::Date _serverTime;
    std::optional<Platform::Date> _leaveTime;
    std::uint32_t _leavecost;
};

} // namespace BosswickCom

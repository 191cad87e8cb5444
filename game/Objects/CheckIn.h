#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A day of this month on which the player checked in.
class CheckIn : public Object
{
public:
    explicit CheckIn(const Row& row) : _checkInDay(row.Unsigned("day")) {}

    /// 1 to 31.
    std::uint32_t CheckInDay() const { return _checkInDay; }

private:
    std::uint32_t _checkInDay;
};

} // namespace BosswickCom

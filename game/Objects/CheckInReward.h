#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// Goldfish for checking in on a number of days of the month.
class CheckInReward : public Object
{
public:
    explicit CheckInReward(const Row& row)
        : _id(row.Text("id")), _days(row.Unsigned("days")), _goldFishAmt(row.Unsigned("goldfish")),
          _isClaimed(row.Flag("claimed"))
    {}

    /// Sent as `rewardId`.
    const std::string& ID() const { return _id; }
    /// The check-ins of the month that it needs.
    std::uint32_t Days() const { return _days; }
    std::uint32_t GoldFishAmt() const { return _goldFishAmt; }
    bool IsClaimed() const { return _isClaimed; }

private:
    std::string _id;
    std::uint32_t _days;
    std::uint32_t _goldFishAmt;
    bool _isClaimed;
};

} // namespace BosswickCom

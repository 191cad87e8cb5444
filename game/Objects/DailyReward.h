#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A daily task and its pay. It may be claimed while the player's progress is at its goal or beyond.
class DailyReward : public Object
{
public:
    explicit DailyReward(const Row& row)
        : _id(row.Text("id")), _nameID(row.Text("name_id")), _type(row.Text("type")),
          _cashAmount(row.Unsigned("cashAmt")), _purrweedAmount(row.Unsigned("purrweedAmt")),
          _goldFishAmount(row.Unsigned("goldFishAmt")), _completeAmount(row.Unsigned("completeAmt")),
          _accountAmount(row.Unsigned("accountAmount"))
    {}

    /// Sent as `rewardId`.
    const std::string& ID() const { return _id; }
    /// The task's wording, whose "{0}" is the goal.
    const std::string& Name_ID() const { return _nameID; }
    const std::string& Type() const { return _type; }
    std::uint32_t CashAmount() const { return _cashAmount; }
    std::uint32_t PurrweedAmount() const { return _purrweedAmount; }
    std::uint32_t GoldFishAmount() const { return _goldFishAmount; }
    /// The goal.
    std::uint32_t CompleteAmount() const { return _completeAmount; }
    /// The player's progress.
    std::uint32_t AccountAmount() const { return _accountAmount; }
    bool IsClaimable() const { return _accountAmount >= _completeAmount; }

private:
    std::string _id;
    std::string _nameID;
    std::string _type;
    std::uint32_t _cashAmount;
    std::uint32_t _purrweedAmount;
    std::uint32_t _goldFishAmount;
    std::uint32_t _completeAmount;
    std::uint32_t _accountAmount;
};

} // namespace BosswickCom

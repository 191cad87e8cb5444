#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// The running lottery.
class LotteryData : public Object
{
public:
    explicit LotteryData(const Row& row)
        : _jackPotAmount(row.Unsigned("jackpotAmt")), _entryFee(row.Unsigned("entryFee")),
          _drawDate(row.Text("drawDate")), _pastWinner(row.Text("pastWinner")),
          _totalEntries(row.Unsigned("totalEntries"))
    {}

    /// Purrweed.
    std::uint32_t JackPotAmount() const { return _jackPotAmount; }
    /// Cash for one entry.
    std::uint32_t EntryFee() const { return _entryFee; }
    /// Shown as the server wrote it.
    const std::string& DrawDate() const { return _drawDate; }
    /// The name of the last winner.
    const std::string& PastWinner() const { return _pastWinner; }
    std::uint32_t TotalEntries() const { return _totalEntries; }

private:
    std::uint32_t _jackPotAmount;
    std::uint32_t _entryFee;
    std::string _drawDate;
    std::string _pastWinner;
    std::uint32_t _totalEntries;
};

} // namespace BosswickCom

#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A band of ranks, both ends included, with its title and what a player ranked in it is granted. Rank 1 is the best.
class RankReward : public Object
{
public:
    explicit RankReward(const Row& row)
        : _id(row.Text("id")), _nameID(row.Text("name_id")), _minRank(row.Real("min_rank")),
          _maxRank(row.Real("max_rank")), _purrweedAmount(row.Unsigned("purrweedAmt")),
          _goldfishAmount(row.Unsigned("goldFishAmt"))
    {}

    const std::string& ID() const { return _id; }
    /// The title of every rank in the band.
    const std::string& NameID() const { return _nameID; }
    double MinRank() const { return _minRank; }
    double MaxRank() const { return _maxRank; }
    std::uint32_t PurrweedAmount() const { return _purrweedAmount; }
    std::uint32_t GoldfishAmount() const { return _goldfishAmount; }
    /// A band with a missing end holds no rank.
    bool Holds(double rank) const { return _minRank <= rank && rank <= _maxRank; }

private:
    std::string _id;
    std::string _nameID;
    double _minRank;
    double _maxRank;
    std::uint32_t _purrweedAmount;
    std::uint32_t _goldfishAmount;
};

} // namespace BosswickCom

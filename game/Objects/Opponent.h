#pragma once

#include "game/Objects/Reply.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// Another player whom the player may attack.
class Opponent : public Object
{
public:
    Opponent(const Row& row, Ref<Sprite> clip)
        : _id(row.Text("id")), _name(row.Text("name")), _level(row.Unsigned("level")), _attack(row.Real("attack")),
          _defense(row.Real("defense")), _rank(row.Unsigned("rank")), _clip(std::move(clip))
    {}

    /// Sent as `opponentId`.
    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    std::uint32_t Level() const { return _level; }
    double Attack() const { return _attack; }
    double Defense() const { return _defense; }
    std::uint32_t Rank() const { return _rank; }
    /// The picture of the opponent's cat, the same sprite for as long as the record lives.
    const Ref<Sprite>& Clip() const { return _clip; }

private:
    std::string _id;
    std::string _name;
    std::uint32_t _level;
    double _attack;
    double _defense;
    std::uint32_t _rank;
    Ref<Sprite> _clip;
};

} // namespace BosswickCom

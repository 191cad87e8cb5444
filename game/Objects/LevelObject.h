#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A row of the level table: the experience at which the level is reached, and what it brings.
class LevelObject : public Object
{
public:
    explicit LevelObject(const Row& row)
        : _level(row.Unsigned("level")), _experiencePoints(row.Real("experience")), _health(row.Unsigned("healthGain")),
          _attack(row.Unsigned("attackGain")), _defense(row.Unsigned("defenseGain"))
    {}

    std::uint32_t Level() const { return _level; }
    double ExperiencePoints() const { return _experiencePoints; }
    /// Gains of maximum health, attack and defense.
    std::uint32_t Health() const { return _health; }
    std::uint32_t Attack() const { return _attack; }
    std::uint32_t Defense() const { return _defense; }

private:
    std::uint32_t _level;
    double _experiencePoints;
    std::uint32_t _health;
    std::uint32_t _attack;
    std::uint32_t _defense;
};

} // namespace BosswickCom

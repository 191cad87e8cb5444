#pragma once

#include "game/Namespace.h"
#include "platform/Core/Object.h"
#include "platform/Data/Date.h"

#include <cstdint>
#include <optional>
#include <string>

namespace BosswickCom {

/// The pet that fights at a fighter's side.
class BattlePet : public Object
{
public:
    BattlePet(std::string id, std::string nameID, double attack, double defense, double heal,
              std::uint32_t healCooldown, std::uint32_t level)
        : _id(std::move(id)), _nameID(std::move(nameID)), _attack(attack), _defense(defense), _heal(heal),
          _healCooldown(healCooldown), _level(level)
    {}

    const std::string& ID() const { return _id; }
    /// The locale key of its name.
    const std::string& NameID() const { return _nameID; }
    /// Added to its owner's damage.
    double Attack() const { return _attack; }
    /// Added to its owner's defence.
    double Defense() const { return _defense; }
    /// Health that one heal gives back.
    double Heal() const { return _heal; }
    /// Seconds between two heals.
    std::uint32_t HealCooldown() const { return _healCooldown; }
    /// When it may heal next; none until the battle sets it.
    const std::optional<Platform::Date>& HealTime() const { return _healTime; }
    void HealTime(std::optional<Platform::Date> time) { _healTime = time; }
    std::uint32_t Level() const { return _level; }

private:
    std::string _id;
    std::string _nameID;
    double _attack;
    double _defense;
    double _heal;
    std::uint32_t _healCooldown;
    std::optional<Platform::Date> _healTime;
    std::uint32_t _level;
};

} // namespace BosswickCom

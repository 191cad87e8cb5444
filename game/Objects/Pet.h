#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A pet of the catalogue, with the player's ownership and level of it.
class Pet : public Object
{
public:
    explicit Pet(const Row& row)
        : _id(row.Text("id")), _nameID(row.Text("name_id")), _attack(row.Real("attack")), _defense(row.Real("defense")),
          _heal(row.Real("heal")), _healCooldown(row.Unsigned("healCooldown")), _level(row.Unsigned("level")),
          _maxLevel(row.Unsigned("maxLevel")), _upgradeCost(row.Real("upgradeCost")),
          _unlockCost(row.Unsigned("unlockCost")), _levelUnlocked(row.Unsigned("lvlUnlocked")),
          _isUnlocked(row.Flag("isUnlocked"))
    {}

    const std::string& ID() const { return _id; }
    /// The locale key of its name.
    const std::string& NameID() const { return _nameID; }
    double Attack() const { return _attack; }
    double Defense() const { return _defense; }
    /// Health that one heal gives back.
    double Heal() const { return _heal; }
    /// Seconds between heals.
    std::uint32_t HealCooldown() const { return _healCooldown; }
    const std::optional<Platform::Date>& HealTime() const { return _healTime; }
    void HealTime(std::optional<Platform::Date> time) { _healTime = time; }
    /// The player's level of it.
    std::uint32_t Level() const { return _level; }
    std::uint32_t MaxLevel() const { return _maxLevel; }
    /// Cash for one level more.
    double UpgradeCost() const { return _upgradeCost; }
    /// Goldfish.
    std::uint32_t UnlockCost() const { return _unlockCost; }
    /// The player's level from which it is offered.
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }
    /// The player owns it.
    bool IsUnlocked() const { return _isUnlocked; }

private:
    std::string _id;
    std::string _nameID;
    double _attack;
    double _defense;
    double _heal;
    std::uint32_t _healCooldown;
    std::optional<Platform::Date> _healTime;
    std::uint32_t _level;
    std::uint32_t _maxLevel;
    double _upgradeCost;
    std::uint32_t _unlockCost;
    std::uint32_t _levelUnlocked;
    bool _isUnlocked;
};

} // namespace BosswickCom

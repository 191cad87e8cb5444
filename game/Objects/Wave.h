#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// One wave of the raid being fought: so many creatures, all alike.
class Wave : public Object
{
public:
    Wave(std::uint32_t waveNumber, std::string enemyType, std::uint32_t numberOfEnemies, std::uint32_t attack,
         std::uint32_t defense, std::uint32_t health, std::uint32_t purrweedAmount)
        : _waveNumber(waveNumber), _enemyType(std::move(enemyType)), _numberOfEnemies(numberOfEnemies), _attack(attack),
          _defense(defense), _health(health), _purrweedAmount(purrweedAmount)
    {}
    /// Attack, defence and health are whole numbers: a fraction is cut.
    explicit Wave(const Row& row)
        : Wave(row.Unsigned("wave"), row.Text("enemy_type"), row.Unsigned("numberOfEnemies"), row.Unsigned("attack"),
               row.Unsigned("defense"), row.Unsigned("health"), row.Unsigned("purrweed"))
    {}

    /// Its number within the raid.
    std::uint32_t WaveNumber() const { return _waveNumber; }
    /// "Rat", "Goblin" or "Knight".
    const std::string& EnemyType() const { return _enemyType; }
    std::uint32_t NumberOfEnemies() const { return _numberOfEnemies; }
    /// Of each creature, as are the defence and the health.
    std::uint32_t Attack() const { return _attack; }
    std::uint32_t Defense() const { return _defense; }
    std::uint32_t Health() const { return _health; }
    std::uint32_t PurrweedAmount() const { return _purrweedAmount; }

private:
    std::uint32_t _waveNumber;
    std::string _enemyType;
    std::uint32_t _numberOfEnemies;
    std::uint32_t _attack;
    std::uint32_t _defense;
    std::uint32_t _health;
    std::uint32_t _purrweedAmount;
};

} // namespace BosswickCom

#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A fight of the squad against waves of one kind of creature. Its waves are loaded only when it starts.
class Raid : public Object
{
public:
    /// The number of waves comes before the level here, unlike the getters.
    Raid(std::string id, std::string nameID, std::string enemyType, std::uint32_t numberOfWaves,
         std::uint32_t levelUnlocked, std::uint32_t highestWave, std::uint32_t attemptsCost, std::uint32_t attempts,
         std::uint32_t totalPurrweed)
        : _id(std::move(id)), _nameID(std::move(nameID)), _enemyType(std::move(enemyType)),
          _levelUnlocked(levelUnlocked), _numberOfWaves(numberOfWaves), _highestWave(highestWave),
          _attemptsCost(attemptsCost), _attempts(attempts), _totalPurrweed(totalPurrweed)
    {}
    explicit Raid(const Row& row)
        : Raid(row.Text("id"), row.Text("name_id"), row.Text("enemy_type"), row.Unsigned("number_of_waves"),
               row.Unsigned("lvl_unlocked"), row.Unsigned("highest_wave"), row.Unsigned("attempts_cost"),
               row.Unsigned("attempts"), row.Unsigned("totalPurrweed"))
    {}

    /// Sent as `raidId`.
    const std::string& ID() const { return _id; }
    /// The locale key of its name.
    const std::string& NameID() const { return _nameID; }
    /// "Rat", "Goblin" or "Knight".
    const std::string& EnemyType() const { return _enemyType; }
    /// The player's level from which it is open.
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }
    /// Beating this wave wins the raid.
    std::uint32_t NumberOfWaves() const { return _numberOfWaves; }
    /// The highest wave that the player reached, where the next attempt starts.
    std::uint32_t HighestWave() const { return _highestWave; }
    /// Goldfish for one attempt.
    std::uint32_t AttemptsCost() const { return _attemptsCost; }
    /// Attempts left.
    std::uint32_t Attempts() const { return _attempts; }
    /// The most purrweed that the raid can yield.
    std::uint32_t TotalPurrweed() const { return _totalPurrweed; }

private:
    std::string _id;
    std::string _nameID;
    std::string _enemyType;
    std::uint32_t _levelUnlocked;
    std::uint32_t _numberOfWaves;
    std::uint32_t _highestWave;
    std::uint32_t _attemptsCost;
    std::uint32_t _attempts;
    std::uint32_t _totalPurrweed;
};

} // namespace BosswickCom

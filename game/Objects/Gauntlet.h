#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A line of bosses that the player fights alone, the weakest first, and must beat to the last.
class Gauntlet : public Object
{
public:
    Gauntlet(std::string id, std::uint32_t numberOfBosswicks, std::uint32_t levelUnlocked, std::uint32_t staminaCost,
             std::uint32_t attemptsCost, std::uint32_t attempts)
        : _id(std::move(id)), _numberOfBosswicks(numberOfBosswicks), _levelUnlocked(levelUnlocked),
          _staminaCost(staminaCost), _attemptsCost(attemptsCost), _attempts(attempts)
    {}
    explicit Gauntlet(const Row& row)
        : Gauntlet(row.Text("id"), row.Unsigned("number_of_bosswicks"), row.Unsigned("lvlUnlocked"),
                   row.Unsigned("stamina_cost"), row.Unsigned("attempts_cost"), row.Unsigned("attempts"))
    {}

    /// Sent as `gauntletId`.
    const std::string& ID() const { return _id; }
    std::uint32_t NumberOfBosswicks() const { return _numberOfBosswicks; }
    /// The player's level from which it is open.
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }
    /// Stamina that a run needs.
    std::uint32_t StaminaCost() const { return _staminaCost; }
    /// Goldfish for one attempt.
    std::uint32_t AttemptsCost() const { return _attemptsCost; }
    /// Attempts left.
    std::uint32_t Attempts() const { return _attempts; }

private:
    std::string _id;
    std::uint32_t _numberOfBosswicks;
    std::uint32_t _levelUnlocked;
    std::uint32_t _staminaCost;
    std::uint32_t _attemptsCost;
    std::uint32_t _attempts;
};

} // namespace BosswickCom

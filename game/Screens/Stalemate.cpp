/*
 * Compares each cycle's fighters and summed health with what it remembers, and counts the cycles
 * in a row that bring nothing new. A change of fighters or a new lowest health restarts the count.
 */
#include "game/Screens/Stalemate.h"

#include <algorithm>
#include <numeric>

namespace BosswickCom {
namespace {

std::uint64_t HealthOf(const TurnQueue::Fighters& side)
{
    // The 64-bit start value sets the type of the whole sum; a plain 0 would add up in int.
    return std::accumulate(side.begin(), side.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const Ref<BattleMember>& fighter) { return sum + fighter->Health(); });
}

} // namespace

bool Stalemate::NewCycle(const TurnQueue::Fighters& attackers, const TurnQueue::Fighters& defenders)
{
    std::vector<const BattleMember*> standing;
    for (const TurnQueue::Fighters* side : {&attackers, &defenders})
        for (const Ref<BattleMember>& fighter : *side)
            standing.push_back(fighter.Get());
    // Sorted by address, so the same fighters compare equal in whatever order the sides list them.
    // The pointers serve for identity alone.
    std::sort(standing.begin(), standing.end());
    const std::uint64_t attackersHealth = HealthOf(attackers);
    const std::uint64_t defendersHealth = HealthOf(defenders);
    // A fall, or a boss or wave that comes on, is a new fight.
    if (standing != _standing) {
        _standing = std::move(standing);
        _lowestAttackers = attackersHealth;
        _lowestDefenders = defendersHealth;
        _idleCycles = 0;
        return false;
    }
    // Healing back up is no progress: with a lowest of 300, a fall to 280 resets the count, and a
    // later return to 300 counts as idle.
    if (attackersHealth < _lowestAttackers || defendersHealth < _lowestDefenders) {
        _lowestAttackers = std::min(_lowestAttackers, attackersHealth);
        _lowestDefenders = std::min(_lowestDefenders, defendersHealth);
        _idleCycles = 0;
        return false;
    }
    // The first cycle only records, so with CYCLES at 10 the eleventh call is the earliest that
    // can return true.
    return ++_idleCycles >= CYCLES;
}

} // namespace BosswickCom

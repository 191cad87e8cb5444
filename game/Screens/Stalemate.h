#pragma once

#include "game/Screens/TurnQueue.h"

#include <cstdint>
#include <vector>

namespace BosswickCom {

/// Tells a fight that gets nowhere: the same fighters have stood for `CYCLES` cycles of turns in a row, and neither
/// side's health has come lower than it was, since no blow outweighs what the pets heal. Such a fight would never
/// end by itself.
class Stalemate
{
public:
    static constexpr int CYCLES = 10;

    /// At the start of each cycle of turns, with the living fighters of each side. True once the fight gets nowhere.
    bool NewCycle(const TurnQueue::Fighters& attackers, const TurnQueue::Fighters& defenders);

private:
    std::vector<const BattleMember*> _standing;
    std::uint64_t _lowestAttackers = 0;
    std::uint64_t _lowestDefenders = 0;
    int _idleCycles = 0;
};

} // namespace BosswickCom

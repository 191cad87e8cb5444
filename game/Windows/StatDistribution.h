#pragma once

#include "game/Namespace.h"

#include <array>
#include <cstdint>

namespace BosswickCom {

/// The stat points that the player has moved into each stat and not yet saved. The points in the stats and the free
/// ones always add up to the account's free points, and no count goes below 0.
class StatDistribution
{
public:
    /// In the order of the stats window's lines.
    enum Stat : std::size_t
    {
        Hp,
        Sta,
        Attack,
        Defense,
    };
    static constexpr std::size_t STATS = 4;

    explicit StatDistribution(std::uint32_t unallocated) : _unallocatedStats(unallocated) {}

    std::uint32_t Pending(Stat stat) const { return _pending[stat]; }
    std::uint32_t AllocatedStats() const { return _allocatedStats; }
    std::uint32_t UnallocatedStats() const { return _unallocatedStats; }

    /// A free point into the stat; false, changing nothing, when none is free.
    bool Allocate(Stat stat)
    {
        if (_unallocatedStats == 0)
            return false;
        ++_pending[stat];
        ++_allocatedStats;
        --_unallocatedStats;
        return true;
    }

    /// A point of the stat back among the free ones; false, changing nothing, when the stat has none pending.
    bool Free(Stat stat)
    {
        if (_pending[stat] == 0)
            return false;
        --_pending[stat];
        --_allocatedStats;
        ++_unallocatedStats;
        return true;
    }

private:
    std::array<std::uint32_t, STATS> _pending{};
    std::uint32_t _allocatedStats = 0;
    std::uint32_t _unallocatedStats;
};

} // namespace BosswickCom

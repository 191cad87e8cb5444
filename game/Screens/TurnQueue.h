#pragma once

#include "game/Objects/BattleMember.h"

#include <vector>

namespace BosswickCom {

/// The turns of one cycle: each living fighter once, in a uniformly random order, taken from the end.
class TurnQueue
{
public:
    using Fighters = std::vector<Ref<BattleMember>>;

    /// Sorts the defenders by position, descending, as the cycle is built.
    void NewCycle(const Fighters& attackers, Fighters& defenders);
    bool Empty() const { return _turns.empty(); }
    /// The fighter whose turn it is; none when the cycle is over.
    Ref<BattleMember> Next() const { return _turns.empty() ? nullptr : _turns.back(); }
    /// The entry of the turn that has just been started.
    void Done(const BattleMember& fighter);
    /// Also a fighter that has already acted in this cycle, so that it acts once more.
    void PutNext(const Ref<BattleMember>& fighter);
    void Remove(const BattleMember& fighter);
    void Clear() { _turns.clear(); }
    const Fighters& Turns() const { return _turns; }

private:
    Fighters::iterator Find(const BattleMember& fighter);

    Fighters _turns;
};

} // namespace BosswickCom

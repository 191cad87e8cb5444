/*
 * Keeps a cycle's turns in a vector whose back is the next to act, so both taking a turn and
 * putting one forward work at that end. A cycle is built by NewCycle, then Next and Done alternate
 * until the queue is empty.
 */
#include "game/Screens/TurnQueue.h"

#include "engine/Helpers/ArrayHelper.h"

#include <algorithm>

namespace BosswickCom {

// Appends without clearing, so the queue should be empty by now; leftovers would give their
// fighters a second turn.
void TurnQueue::NewCycle(const Fighters& attackers, Fighters& defenders)
{
    const auto appendLiving = [this](const Fighters& side) {
        for (auto fighter = side.rbegin(); fighter != side.rend(); ++fighter)
            if (!(*fighter)->IsDead())
                _turns.push_back(*fighter);
    };
    appendLiving(attackers);
    // This reorders the caller's own list, which keeps the order; the shuffle below mixes only the
    // queue.
    std::stable_sort(defenders.begin(), defenders.end(), [](const Ref<BattleMember>& a, const Ref<BattleMember>& b) {
        return a->Position() > b->Position();
    });
    appendLiving(defenders);
    ArrayHelper::Shuffle(_turns);
}

TurnQueue::Fighters::iterator TurnQueue::Find(const BattleMember& fighter)
{
    return std::find_if(_turns.begin(), _turns.end(),
                        [&](const Ref<BattleMember>& turn) { return turn.Get() == &fighter; });
}

void TurnQueue::Done(const BattleMember& fighter)
{
    // The action may have moved the entry already: the player's click swaps it to the end.
    const auto last = std::find_if(_turns.rbegin(), _turns.rend(),
                                   [&](const Ref<BattleMember>& turn) { return turn.Get() == &fighter; });
    // A reverse iterator's base lies one place further on, hence the step: in [A, B, C] with C
    // found, the base is the end, and after the step it is C itself.
    if (last != _turns.rend())
        _turns.erase(std::next(last).base());
}

void TurnQueue::PutNext(const Ref<BattleMember>& fighter)
{
    const auto entry = Find(*fighter);
    if (entry == _turns.end())
        _turns.push_back(fighter);
    else
        ArrayHelper::SwapPosition(static_cast<std::size_t>(entry - _turns.begin()), _turns.size() - 1, _turns);
}

void TurnQueue::Remove(const BattleMember& fighter)
{
    // Takes out one entry, the first found, and does nothing for a fighter without one.
    const auto entry = Find(fighter);
    if (entry != _turns.end())
        _turns.erase(entry);
}

} // namespace BosswickCom

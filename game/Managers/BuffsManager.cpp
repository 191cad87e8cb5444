/*
 * Keeps one entry per fighter and runs a countdown for each buff in it. addBuff starts the
 * countdown and files the buff; when the countdown completes, On_BuffComplete finds its buff by
 * that countdown and takes it out. Removing a fighter goes through the same EndBuff, which undoes
 * the listener, the timer and the picture, while its callers take care of the list.
 */
#include "game/Managers/BuffsManager.h"

#include <algorithm>

namespace BosswickCom {

void BuffsManager::addBuff(const Ref<BattleMember>& fighter, const Ref<Buff>& buff)
{
    const Ref<CountDownDateTimer> countdown = New<CountDownDateTimer>(Platform::Date::Now(), buff->EndDate());
    buff->BuffDuration(countdown);
    countdown->AddListener(Events::COMPLETE, {this, &BuffsManager::On_BuffComplete});
    countdown->Start();

    auto entry = EntryOf(*fighter);
    if (entry == _entries.end())
        entry = _entries.insert(_entries.end(), Entry{fighter, {}});
    entry->buffs.push_back(buff);
}

// Fighters are matched by address, not by value. Since addBuff appends, the backward walk meets
// the newest first: of two buffs of one type the later is returned, and the earlier again once
// that one has ended.
Ref<Buff> BuffsManager::getBuff(const BattleMember& fighter, std::string_view type) const
{
    for (const Entry& entry : _entries)
        if (entry.fighter.Get() == &fighter)
            for (auto buff = entry.buffs.rbegin(); buff != entry.buffs.rend(); ++buff)
                if ((*buff)->Type() == type)
                    return *buff;
    return nullptr;
}

void BuffsManager::On_BuffComplete(Event& event)
{
    const auto* countdown = &event.Target<CountDownDateTimer>();
    for (Entry& entry : _entries)
        for (auto buff = entry.buffs.rbegin(); buff != entry.buffs.rend(); ++buff)
            if ((*buff)->BuffDuration().Get() == countdown) {
                // Holds the buff through the erase, which drops the list's own reference.
                const Ref<Buff> ended = *buff;
                EndBuff(*entry.fighter, *ended);
                // The fighter keeps its entry, however few buffs are left in it.
                entry.buffs.erase(std::next(buff).base());
                // The erase invalidates this loop's iterators, so the search must stop here.
                return;
            }
}

void BuffsManager::EndBuff(const BattleMember& fighter, Buff& buff)
{
    if (const Ref<CountDownDateTimer> countdown = buff.BuffDuration()) {
        countdown->RemoveListener(Events::COMPLETE, {this, &BuffsManager::On_BuffComplete});
        countdown->Stop();
        buff.BuffDuration(nullptr);
    }
    if (const Ref<DisplayObject> picture = buff.BuffDisplayObject()) {
        // The battle may have destroyed the body already.
        const Ref<AnimatedMC>& body = fighter.BattleMc();
        if (body && body->Contains(*picture))
            picture->RemoveFromParent();
        buff.BuffDisplayObject(nullptr);
    }
}

void BuffsManager::RemoveMemberBuffs(const BattleMember& fighter)
{
    const auto entry = EntryOf(fighter);
    if (entry == _entries.end())
        return;
    // The entry is moved out first because the argument may refer to a fighter that only this
    // entry holds, as from RemoveAllBuffs; the local keeps it until its last buff has ended.
    const Entry removed = std::move(*entry);
    _entries.erase(entry);
    for (auto buff = removed.buffs.rbegin(); buff != removed.buffs.rend(); ++buff)
        EndBuff(*removed.fighter, **buff);
}

void BuffsManager::RemoveAllBuffs()
{
    while (!_entries.empty())
        RemoveMemberBuffs(*_entries.back().fighter);
}

std::vector<BuffsManager::Entry>::iterator BuffsManager::EntryOf(const BattleMember& fighter)
{
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const Entry& entry) { return entry.fighter.Get() == &fighter; });
}

} // namespace BosswickCom

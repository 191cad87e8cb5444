#pragma once

#include "game/Managers/GameManager.h"
#include "game/Objects/BattleMember.h"
#include "game/Objects/Buff.h"

#include <string_view>
#include <utility>
#include <vector>

namespace BosswickCom {

/// The timed buffs of the fighters of a battle. Each runs a countdown of its own, and ends when it completes.
class BuffsManager : public GameManager<BuffsManager>
{
public:
    /// The buff's `Attack` multiplies the fighter's attack.
    static constexpr std::string_view ATTACK_TYPE = "ATTACK_TYPE";
    /// The buff's `Defense` is added to the fighter's defence.
    static constexpr std::string_view DEFENSE_TYPE = "DEFENSE_TYPE";

    BuffsManager() : GameManager("BuffsManager") {}

    /// Starts the buff's countdown to its end date. Buffs of a type add up in number, and none replaces another.
    void addBuff(const Ref<BattleMember>& fighter, const Ref<Buff>& buff);
    /// The fighter's newest running buff of the type; none when it has none.
    Ref<Buff> getBuff(const BattleMember& fighter, std::string_view type) const;
    /// Ends the fighter's buffs, and forgets the fighter.
    void RemoveMemberBuffs(const BattleMember& fighter);
    void RemoveAllBuffs();

private:
    /// A fighter's buffs, oldest first.
    struct Entry
    {
        Ref<BattleMember> fighter;
        std::vector<Ref<Buff>> buffs;
    };

    void On_BuffComplete(Event& event);
    /// Stops the buff's countdown, and takes its picture off the fighter's body if the body is still there.
    void EndBuff(const BattleMember& fighter, Buff& buff);
    std::vector<Entry>::iterator EntryOf(const BattleMember& fighter);

    std::vector<Entry> _entries;
};

} // namespace BosswickCom

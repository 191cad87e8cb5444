#pragma once

#include "game/Namespace.h"
#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"
#include "platform/Core/Ref.h"

namespace BosswickCom {

/// One of the six special attacks.
class Ability : public Object
{
public:
    Ability(std::string id, std::string nameID, std::uint32_t levelUnlocked, double attack, std::uint32_t cooldownSecs)
        : _id(std::move(id)), _nameID(std::move(nameID)), _levelUnlocked(levelUnlocked), _attack(attack),
          _cooldownSecs(cooldownSecs)
    {}
    explicit Ability(const Row& row)
        : Ability(row.Text("id"), row.Text("name_id"), row.Unsigned("lvlUnlocked"), row.Real("attack"),
                  row.Unsigned("cooldown_secs"))
    {}

    /// A fighter's own, which is ready.
    Ref<Ability> Copy() const { return New<Ability>(_id, _nameID, _levelUnlocked, _attack, _cooldownSecs); }

    /// "1" to "6".
    const std::string& ID() const { return _id; }
    const std::string& Name_ID() const { return _nameID; }
    /// The level from which a fighter may use it.
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }
    /// Its strength in the battle's formulas.
    double Attack() const { return _attack; }
    std::uint32_t Cooldown_Secs() const { return _cooldownSecs; }
    /// The end of the running cooldown; none when it is ready.
    const std::optional<Platform::Date>& CooldownDate() const { return _cooldownDate; }
    void CooldownDate(std::optional<Platform::Date> date) { _cooldownDate = date; }

private:
    std::string _id;
    std::string _nameID;
    std::uint32_t _levelUnlocked;
    double _attack;
    std::uint32_t _cooldownSecs;
    std::optional<Platform::Date> _cooldownDate;
};

} // namespace BosswickCom

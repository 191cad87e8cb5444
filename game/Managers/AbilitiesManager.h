#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/Ability.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The six special attacks, and the buttons of the ability bar. The bar sets and reads the cooldowns of these
/// records; each fighter in a battle has copies of its own.
class AbilitiesManager : public GameManager<AbilitiesManager>
{
public:
    AbilitiesManager() : GameManager("AbilitiesManager") {}

    /// Leaves out an ability without a button.
    void AddAbility(const Value& row);
    Ref<Ability> GetAbility(const std::string& id) const { return FindById(_abilities, id); }
    /// A new button for 1 to 6; null for any other id.
    static Ref<Sprite> GetSprite(std::uint32_t id);
    void ResetCooldownDates();
    Catalogue<Ability>& Abilities() { return _abilities; }

private:
    Catalogue<Ability> _abilities;
};

} // namespace BosswickCom

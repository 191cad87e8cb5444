/*
 * Makes ability buttons and admits ability records by the same table, so a record is kept only if
 * a button can be made for it.
 */
#include "game/Managers/AbilitiesManager.h"

#include "platform/Clips/Clip.h"

namespace BosswickCom {
namespace {

constexpr std::pair<std::uint32_t, std::string_view> BUTTONS[] = {
    {1, "RapidFireBtn"}, {2, "FireBallBtn"}, {3, "GrenadeBtn"}, {4, "PowerUpBtn"}, {5, "ShieldBtn"}, {6, "BomberBtn"},
};

} // namespace

Ref<Sprite> AbilitiesManager::GetSprite(std::uint32_t id)
{
    const auto clip = ClipOf(BUTTONS, id);
    return clip ? Clip::Create(*clip) : nullptr;
}

void AbilitiesManager::AddAbility(const Value& row)
{
    // An error while a row is read ends in Guarded, so the abilities added before it stay.
    Guarded("", [&] {
        const Row fields(row);
        if (ClipOf(BUTTONS, fields.Unsigned("id")))
            _abilities.push_back(New<Ability>(fields));
    });
}

void AbilitiesManager::ResetCooldownDates()
{
    for (const Ref<Ability>& ability : _abilities)
        ability->CooldownDate(std::nullopt);
}

} // namespace BosswickCom

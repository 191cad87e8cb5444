#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Objects/Ability.h"
#include "game/Objects/ActiveCooldowns.h"
#include "platform/Display/Sprite.h"
#include "platform/Text/TextFormat.h"

namespace BosswickCom {

/// The ability bar at the bottom of both battle screens, the player's only control in a fight: a button for each of
/// the six abilities, locked below its level, with the cooldown of the one used and the shared cooldown of the others.
class AbilitesUI : public Sprite
{
public:
    using Clicked = Callback<const Ref<Ability>&>;

    /// The callback receives the clicked ability's catalogue record.
    explicit AbilitesUI(Clicked callback);

    /// The end of the bar's part in a battle: no button answers any more, and every cooldown ends.
    void StopAll();
    void RemoveAll();

private:
    /// The picture of an ability above the player's level, under a lock and its level.
    void AddLock(const Sprite& picture, std::uint32_t level);

    void Ability_Clicked(Event& event);
    void Ability_Over(Event& event);
    void Ability_Out(Event& event);
    void CooldownTime_Changed(Event& event);
    void Cooldown_Done(Event& event);

    bool HasCooldown(const std::string& id) const;
    /// An overlay on the button that shows the text until its countdown ends.
    void StartCooldown(const SpriteAsButton& button, Platform::Date now, Platform::Date end, const std::string& text,
                       const TextFormat& style);
    std::vector<Ref<ActiveCooldowns>>::iterator CooldownOf(const Event& event);
    void EndCooldown(ActiveCooldowns& cooldown);

    Clicked _btn_Callback;
    std::vector<Ref<SpriteAsButton>> _abilityBtnsArray;
    std::vector<Ref<ActiveCooldowns>> _activeCDArray;
    Ref<Clip> _abilitiesMcUI;
};

} // namespace BosswickCom

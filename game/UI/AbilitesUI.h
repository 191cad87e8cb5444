#pragma once

#include "game/Objects/Ability.h"
#include "platform/Display/Sprite.h"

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
    Clicked _btn_Callback;
};

} // namespace BosswickCom

#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Interfaces/IRemovable.h"
#include "game/Objects/SquadMemberUnlockInfo.h"

namespace BosswickCom {

/// A square for each slot of the squad, in the order of their ids: the friend who fills it, or a plus button. It
/// never changes: a change of the squad makes a new bar.
class SquadMembersUI : public Sprite, public IRemovable
{
public:
    SquadMembersUI();

    void RemoveAll() override;

private:
    double AddSlot(const SquadMemberUnlockInfo& slot, double x);
    void AddTitle();
    void ShowSelectScreen(Event& event);

    Ref<Sprite> _row = New<Sprite>();
};

} // namespace BosswickCom

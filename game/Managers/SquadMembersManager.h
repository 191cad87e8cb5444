#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/SquadMember.h"
#include "game/Objects/SquadMemberUnlockInfo.h"

#include <map>

namespace BosswickCom {

/// The player's squad: its slots, the friends in them, and the friends who may be chosen for one. The squad window
/// sends the update, then refills the two lists of friends from its reply.
class SquadMembersManager : public GameManager<SquadMembersManager>
{
public:
    SquadMembersManager() : GameManager("MadeMenManager") {}

    void AddSquadMembersUnlockInfo(const Value& row);
    /// A friend whose cat has no picture is kept, and shows the empty backdrop.
    void AddSquadMember(const Value& row);
    /// The same, for a friend who may be chosen: the slot is 0, whatever the row says.
    void AddSelectableSquadMember(const Value& row);
    /// Empties both lists of friends; the slots stay.
    void RemoveAllItems();
    /// Read the rows now, as the two adds do, and give what puts them in place of their list.
    Change ReadSquadMembers(const Value& rows);
    Change ReadSelectableSquadMembers(const Value& rows);

    Catalogue<SquadMemberUnlockInfo>& UnlockInfo() { return _unlockInfo; }
    Catalogue<SquadMember>& SquadMembersArray() { return _squadMembers; }
    Catalogue<SquadMember>& SelectableSquadMember() { return _selectable; }

private:
    /// Reports an error under no label, and gives null for the row, which is left out.
    Ref<SquadMember> Read(const Value& row, bool isInSlot);
    /// One snapshot for each cat, however many friends have it; null for a cat without a picture.
    Ref<PixelBuffer> CatPicture(std::uint32_t catId);

    Catalogue<SquadMemberUnlockInfo> _unlockInfo;
    Catalogue<SquadMember> _squadMembers;
    Catalogue<SquadMember> _selectable;
    std::map<std::uint32_t, Ref<PixelBuffer>> _pictures;
};

} // namespace BosswickCom

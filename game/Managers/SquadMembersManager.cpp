#include "game/Managers/SquadMembersManager.h"

#include "game/Managers/CatsManager.h"

namespace BosswickCom {

void SquadMembersManager::AddSquadMembersUnlockInfo(const Value& row)
{
    Guarded("", [&] { _unlockInfo.push_back(New<SquadMemberUnlockInfo>(Row(row))); });
}

void SquadMembersManager::AddSquadMember(const Value& row)
{
    Add(_squadMembers, row, true);
}

void SquadMembersManager::AddSelectableSquadMember(const Value& row)
{
    Add(_selectable, row, false);
}

void SquadMembersManager::RemoveAllItems()
{
    _squadMembers.clear();
    _selectable.clear();
}

void SquadMembersManager::Add(Catalogue<SquadMember>& members, const Value& row, bool isInSlot)
{
    Guarded("", [&] {
        const Row fields(row);
        Ref<PixelBuffer> picture = CatPicture(fields.Unsigned("cat_idFK"));
        const std::uint32_t unlockID = isInSlot ? fields.Unsigned("unlockInfo_id") : 0;
        members.push_back(New<SquadMember>(fields, unlockID, std::move(picture)));
    });
}

Ref<PixelBuffer> SquadMembersManager::CatPicture(std::uint32_t catId)
{
    Ref<PixelBuffer>& picture = _pictures[catId];
    if (!picture)
        picture = CatsManager::Picture(catId);
    return picture;
}

} // namespace BosswickCom

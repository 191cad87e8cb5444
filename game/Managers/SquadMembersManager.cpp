/*
 * Fills the squad's slots and its two lists of friends. Both lists go through `Read`, whose flag
 * tells a friend in a slot from one who may be chosen, and both share the pictures kept by cat id.
 */
#include "game/Managers/SquadMembersManager.h"

#include "game/Managers/CatsManager.h"

namespace BosswickCom {

void SquadMembersManager::AddSquadMembersUnlockInfo(const Value& row)
{
    Guarded("", [&] { _unlockInfo.push_back(New<SquadMemberUnlockInfo>(Row(row))); });
}

void SquadMembersManager::AddSquadMember(const Value& row)
{
    if (Ref<SquadMember> member = Read(row, true))
        _squadMembers.push_back(std::move(member));
}

void SquadMembersManager::AddSelectableSquadMember(const Value& row)
{
    if (Ref<SquadMember> member = Read(row, false))
        _selectable.push_back(std::move(member));
}

Change SquadMembersManager::ReadSquadMembers(const Value& rows)
{
    return Replacing(_squadMembers, rows, [this](const Value& row) { return Read(row, true); });
}

Change SquadMembersManager::ReadSelectableSquadMembers(const Value& rows)
{
    return Replacing(_selectable, rows, [this](const Value& row) { return Read(row, false); });
}

void SquadMembersManager::RemoveAllItems()
{
    // The pictures are kept, so refilling the lists reuses them.
    _squadMembers.clear();
    _selectable.clear();
}

Ref<SquadMember> SquadMembersManager::Read(const Value& row, bool isInSlot)
{
    Ref<SquadMember> member;
    Guarded("", [&] {
        const Row fields(row);
        Ref<PixelBuffer> picture = CatPicture(fields.Unsigned("cat_idFK"));
        // `unlockInfo_id` is read only for a friend in a slot, so a selectable friend's row may
        // lack it.
        const std::uint32_t unlockID = isInSlot ? fields.Unsigned("unlockInfo_id") : 0;
        member = New<SquadMember>(fields, unlockID, std::move(picture));
    });
    return member;
}

Ref<PixelBuffer> SquadMembersManager::CatPicture(std::uint32_t catId)
{
    // The lookup adds an empty entry for a new cat, and the reference fills it in place. A cat
    // without a picture stays empty and is asked for again next time.
    Ref<PixelBuffer>& picture = _pictures[catId];
    if (!picture)
        picture = CatsManager::Picture(catId);
    return picture;
}

} // namespace BosswickCom

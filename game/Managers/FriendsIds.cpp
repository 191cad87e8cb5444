/*
 * Walks the Facebook friends list backwards and joins the ids, so that friends A, B, C give
 * "C,B,A".
 */
#include "game/Managers/FriendsIds.h"

#include "engine/Facebook/FBUserInfo.h"
#include "platform/Data/Texts.h"

namespace BosswickCom {

std::string FriendsIds()
{
    const FBUserInfo::Users& friends = FBUserInfo::Friends();
    std::vector<std::string> ids;
    for (auto each = friends.rbegin(); each != friends.rend(); ++each)
        ids.push_back((*each)->ID());
    return Join(ids, ',');
}

} // namespace BosswickCom

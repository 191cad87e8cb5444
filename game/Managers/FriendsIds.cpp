#include "game/Managers/FriendsIds.h"

#include "engine/Facebook/FBUserInfo.h"

namespace BosswickCom {

std::string FriendsIds()
{
    std::string ids;
    const FBUserInfo::Users& friends = FBUserInfo::Friends();
    for (auto each = friends.rbegin(); each != friends.rend(); ++each)
        ids += (ids.empty() ? "" : ",") + (*each)->ID();
    return ids;
}

} // namespace BosswickCom

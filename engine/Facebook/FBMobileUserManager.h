#pragma once

#include "engine/Facebook/FBUserManagerBody.h"

namespace TidbitEngine {

/// Reads the player and their friends on a mobile device.
class FBMobileUserManager
    : public FBUserManagerBody<FBMobileUserManager, FBMobileUserFields, FBMobileFriendsFields, FBMobileInvitableFriends>
{};

} // namespace TidbitEngine

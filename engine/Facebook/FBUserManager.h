#pragma once

#include "engine/Facebook/FBUserManagerBody.h"

namespace TidbitEngine {

/// Reads the player and their friends on the web and on the desktop.
class FBUserManager
    : public FBUserManagerBody<FBUserManager, FBGetUserFields, FBGetFriendsFields, FBGetInvitableFriendsFields>
{};

} // namespace TidbitEngine

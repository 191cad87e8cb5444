#pragma once

#include "engine/Facebook/FBUser.h"

namespace TidbitEngine {

/// The player and their friends, as start-up has read them. The lists are the live ones, which readers may sort.
class FBUserInfo
{
public:
    using Users = std::vector<Ref<FBUser>>;

    /// Null until the player has been read.
    static const Ref<FBUser>& User();
    static void User(Ref<FBUser> user);

    /// The friends who play.
    static Users& Friends();
    static void Friends(Users friends);

    /// The friends who may be invited.
    static Users& Non_App_Friends();
    static void Non_App_Friends(Users friends);
};

} // namespace TidbitEngine

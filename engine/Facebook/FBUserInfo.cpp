#include "engine/Facebook/FBUserInfo.h"

#include "platform/Core/Run.h"

namespace TidbitEngine {
namespace {

struct Store : Object
{
    Ref<FBUser> user;
    FBUserInfo::Users friends;
    FBUserInfo::Users nonAppFriends;
};

Store& TheStore()
{
    return PerRun<Store>();
}

} // namespace

const Ref<FBUser>& FBUserInfo::User()
{
    return TheStore().user;
}

void FBUserInfo::User(Ref<FBUser> user)
{
    TheStore().user = std::move(user);
}

FBUserInfo::Users& FBUserInfo::Friends()
{
    return TheStore().friends;
}

void FBUserInfo::Friends(Users friends)
{
    TheStore().friends = std::move(friends);
}

FBUserInfo::Users& FBUserInfo::Non_App_Friends()
{
    return TheStore().nonAppFriends;
}

void FBUserInfo::Non_App_Friends(Users friends)
{
    TheStore().nonAppFriends = std::move(friends);
}

} // namespace TidbitEngine

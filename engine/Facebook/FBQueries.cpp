#include "engine/Facebook/FBQueries.h"

namespace TidbitEngine {

FBGetUserFields::FBGetUserFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress)
    : FBQuery({"/me", FBQueryPlan::Fills::User, false, FBQueryPlan::Token::Never, "userQueue", 0},
              std::move(parameters), std::move(callback), std::move(onProgress))
{}

FBGetFriendsFields::FBGetFriendsFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress)
    : FBQuery({"/me/friends", FBQueryPlan::Fills::Friends, false, FBQueryPlan::Token::OnDesktop, "_friendsQueue",
               MAX_CONNECTIONS},
              std::move(parameters), std::move(callback), std::move(onProgress))
{}

FBGetInvitableFriendsFields::FBGetInvitableFriendsFields(Record parameters, FacebookCallback callback,
                                                         ProgressCallback onProgress)
    : FBQuery({"/me/invitable_friends", FBQueryPlan::Fills::NonAppFriends, false, FBQueryPlan::Token::OnDesktop,
               "invitableFriendsQueue", MAX_CONNECTIONS},
              std::move(parameters), std::move(callback), std::move(onProgress))
{}

FBMobileUserFields::FBMobileUserFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress)
    : FBQuery({"/me", FBQueryPlan::Fills::User, true, FBQueryPlan::Token::Never, "userQueue", 0}, std::move(parameters),
              std::move(callback), std::move(onProgress))
{}

FBMobileFriendsFields::FBMobileFriendsFields(Record parameters, FacebookCallback callback, ProgressCallback onProgress)
    : FBQuery({"/me/friends", FBQueryPlan::Fills::Friends, true, FBQueryPlan::Token::Always, "_friendsQueue",
               MAX_CONNECTIONS},
              std::move(parameters), std::move(callback), std::move(onProgress))
{}

FBMobileInvitableFriends::FBMobileInvitableFriends(Record parameters, FacebookCallback callback,
                                                   ProgressCallback onProgress)
    : FBQuery({"/me/invitable_friends", FBQueryPlan::Fills::NonAppFriends, true, FBQueryPlan::Token::Always,
               "invitableFriendsQueue", MAX_CONNECTIONS},
              std::move(parameters), std::move(callback), std::move(onProgress))
{}

} // namespace TidbitEngine

#pragma once

#include "standin/Social/Visit.h"

/// What the social network answers, by request.
namespace StandIn::Social::Handlers {

// The sign-in.
Json SignInPlayer(Visit& visit);
Json SignOutPlayer(Visit& visit);
Json TellPermissions(Visit& visit);

// The player and their friends.
Json TellPlayer(Visit& visit);
Json TellFriends(Visit& visit);
Json TellInvitableFriends(Visit& visit);

// The dialogs.
Json SendRequests(Visit& visit);
Json PostToFeed(Visit& visit);
Json Notify(Visit& visit);
Json QuotePay(Visit& visit);
Json Pay(Visit& visit);

} // namespace StandIn::Social::Handlers

#pragma once

#include "standin/Http/Query.h"
#include "standin/Refusal.h"
#include "standin/Rules/Dice.h"
#include "standin/Rules/Table.h"
#include "standin/Store/Store.h"

namespace StandIn::Social {

/// One request to the social network or the app store. A refusal undoes all that it changed.
struct Visit
{
    const Query& query;
    Store& store;
    Time now;
    Dice dice;
    std::string address; ///< Of this server, such as "http://127.0.0.1:8080".
    std::string subject; ///< The user named in the path, if any.
    std::string token;   ///< Empty at the sign-in.
    SignIn signIn;       ///< Of the token.
};

using Handler = Json (*)(Visit&);

} // namespace StandIn::Social

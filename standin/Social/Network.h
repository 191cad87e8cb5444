#pragma once

#include "standin/Http/HttpServer.h"
#include "standin/Rules/Table.h"

namespace StandIn {

class Dice;
class Store;

/// The social network and the app store, which the game reaches under /social/, /graph/ and /store/.
namespace Social {

/// Whether the request is for them. Their pictures and the page's script are served as files.
bool Serves(std::string_view path);

/// Checks the token of every request but the sign-in. To be called inside a transaction.
Json Answer(const Request& request, Store& store, Time now, const Dice& dice, const std::string& address);

/// The body of a refusal, as the network words it.
Json Refused(const Refusal& refusal);

} // namespace Social
} // namespace StandIn

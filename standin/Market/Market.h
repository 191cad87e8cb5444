#pragma once

#include "standin/Social/Visit.h"

/// What the app store answers, by request. Its products are the goldfish packs, by their ids as text.
namespace StandIn::Market {

using Social::Visit;

Json ListProducts(Visit& visit);
Json ListPurchases(Visit& visit);
Json Buy(Visit& visit);
Json Consume(Visit& visit);

} // namespace StandIn::Market

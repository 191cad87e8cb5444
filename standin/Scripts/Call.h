#pragma once

#include "standin/Http/Query.h"
#include "standin/Refusal.h"
#include "standin/Rules/Catalogues.h"
#include "standin/Rules/Dice.h"
#include "standin/Rules/Player.h"
#include "standin/Rules/Tuning.h"
#include "standin/Store/Store.h"

namespace StandIn {

/// One request to a script. An action may change the player in any order: a refusal undoes it all.
struct Call
{
    const Query& query;
    Store& store;
    Time now;
    Dice dice;
    Player player;
    Json reply = Json::object();

    /// The row whose id is in that parameter.
    const Row& Chosen(const Table& table, const std::string& key) const { return table.Find(query.Id(key)); }
    Amount Quantity() const { return query.Number("quantity", 1, Tuning::MOST); }
};

} // namespace StandIn

#pragma once

#include "standin/Scripts/Call.h"

namespace StandIn {

/// One of the lists that replies are made of, as it stands for the calling player.
Json Block(std::string_view name, const Call& call);

/// A row for each item, but for those of which `makeRow` gives null.
template <class Items, class F>
Json ListOf(const Items& items, const F& makeRow)
{
    Json rows = Json::array();
    for (const auto& item : items) {
        if (Json row = makeRow(item); !row.is_null())
            rows.push_back(std::move(row));
    }
    return rows;
}

/// The game reads even a lone row from a list.
inline Json OneRow(Json row)
{
    return Json::array({std::move(row)});
}

Json SquadFighterRow(const Fighter& fighter);
Json GauntletFighterRow(const Fighter& fighter);
Json CopFighterRow(const Row& cop);

} // namespace StandIn

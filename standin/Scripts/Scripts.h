#pragma once

#include "standin/Rules/Token.h"
#include "standin/Scripts/Call.h"

namespace StandIn {

/// By a player or by anyone whom the computer runs, whatever the case of its letters.
bool IsNameTaken(Store& store, const std::string& name);
/// Whether a cat that the computer runs has this id, which no account may then have.
bool IsTownsfolksId(const std::string& id);

/// A script that is called for one player, and answers in JSON.
struct Script
{
    /// The parameters that tell who is calling.
    struct Caller
    {
        const char* idKey;
        const char* tokenKey = nullptr;
        bool mayBeNew = false;
    };

    std::string_view name;
    Caller caller;
    void (*action)(Call&);                ///< Null when the passing of time does all that is needed.
    std::vector<std::string_view> blocks; ///< Added to the reply after the action.

    /// To be called inside a transaction.
    Json Run(const Query& query, Store& store, Time now, const Dice& dice) const;
};

const Script& FindScript(std::string_view name);

} // namespace StandIn

#pragma once

#include "platform/Core/Callback.h"
#include "platform/Data/Value.h"

/// The client of the social network. It comes in three entries, one for each way in which the game may run:
/// `PageSocial` in a web page, `DesktopSocial` and `MobileSocial` in a program of its own.
namespace Platform::Social {

/// Gets the result of a call, or its failure, or neither; each at most once. Either may be unset.
using Answer = Callback<const Value&, const Value&>;

/// Whom the network knows to be signed in, and the token that shows it.
struct SignIn
{
    std::string userId;
    std::string accessToken;

    /// As an answer carries it: `userID` and `accessToken`.
    Value ToValue() const;
};

/// A failure as the network words it: the text in `message` inside `error`.
Value Failure(const std::string& message);
/// The text of such a failure; empty for anything else.
std::string ReasonOf(const Value& failure);

/// A field of a record, and unset for anything else: an answer may be none.
const Value& FieldOf(const Value& value, std::string_view key);

} // namespace Platform::Social

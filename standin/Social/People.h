#pragma once

#include "standin/Rules/Table.h"

#include <set>

namespace StandIn::Social {

/// The users of the social network that the player knows: the player, the friends who play, who are the town's, and
/// the friends who may be invited, who each have a picture.
class People
{
public:
    static const Row& Player();
    static std::vector<const Row*> Friends();
    static std::vector<const Row*> Invitable();
    /// Whether the id is of a friend who plays or of one who may be invited.
    static bool IsFriend(std::string_view id);

    static std::string IdOf(const Row& person) { return std::to_string(person.GetId()); }
    /// Only the fields asked for that the person has. `address` is this server's.
    static Json Shown(const Row& person, const std::set<std::string>& fields, const std::string& address);

private:
    static std::vector<const Row*> OfKind(std::string_view kind);
};

} // namespace StandIn::Social

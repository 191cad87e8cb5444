#include "standin/Social/Handlers.h"
#include "standin/Social/People.h"

#include <utility>

namespace StandIn::Social::Handlers {
namespace {

/// The names before any modifier: "picture.type(square)" asks for `picture`.
std::set<std::string> Fields(const Query& query)
{
    if (!query.Has("fields"))
        return {"id", "name"};
    std::set<std::string> fields;
    for (const std::string& field : query.List("fields"))
        fields.insert(field.substr(0, field.find_first_of(".({")));
    return fields;
}

Json List(const Visit& visit, const std::vector<const Row*>& people)
{
    const std::int64_t limit = visit.query.Has("limit") ? visit.query.Number("limit", 0, INT64_MAX) : INT64_MAX;
    const std::set<std::string> fields = Fields(visit.query);
    Json data = Json::array();
    for (std::size_t i = 0; i < people.size() && std::cmp_less(i, limit); ++i)
        data.push_back(People::Shown(*people[i], fields, visit.address));
    return {{"data", data}};
}

} // namespace

Json TellPlayer(Visit& visit)
{
    return People::Shown(People::Player(), Fields(visit.query), visit.address);
}

Json TellFriends(Visit& visit)
{
    const bool mayTell = visit.signIn.granted.contains("user_friends");
    return List(visit, mayTell ? People::Friends() : std::vector<const Row*>());
}

Json TellInvitableFriends(Visit& visit)
{
    return List(visit, People::Invitable());
}

} // namespace StandIn::Social::Handlers

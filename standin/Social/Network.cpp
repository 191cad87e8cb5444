#include "standin/Social/Network.h"

#include "standin/Market/Market.h"
#include "standin/Social/Handlers.h"

namespace StandIn::Social {
namespace {

using namespace Handlers;

/// A path in which "*" stands for one user's id.
struct Route
{
    std::string_view method;
    std::string_view path;
    Handler answer;
    bool isSigned = true;
};

// clang-format off
const std::vector<Route> ROUTES{
    {"POST", "/social/signin",                 SignInPlayer, false},
    {"POST", "/social/signout",                SignOutPlayer},
    {"GET",  "/graph/me",                      TellPlayer},
    {"GET",  "/graph/me/friends",              TellFriends},
    {"GET",  "/graph/me/invitable_friends",    TellInvitableFriends},
    {"GET",  "/graph/me/permissions",          TellPermissions},
    {"GET",  "/graph/apprequests",             SendRequests},
    {"POST", "/social/dialog/apprequests",     SendRequests},
    {"POST", "/social/dialog/feed",            PostToFeed},
    {"GET",  "/social/dialog/pay",             QuotePay},
    {"POST", "/social/dialog/pay",             Pay},
    {"POST", "/social/dialog/*/notifications", Notify},
    {"GET",  "/graph/*/notifications",         Notify},
    {"GET",  "/store/products",                Market::ListProducts},
    {"GET",  "/store/purchases",               Market::ListPurchases},
    {"POST", "/store/purchases",               Market::Buy},
    {"POST", "/store/consume",                 Market::Consume},
};
// clang-format on

constexpr int TOKEN_CODE = 190;
constexpr int REQUEST_CODE = 100;

/// Gives the user that "*" stands for, or "" when there is none.
std::optional<std::string> Match(std::string_view pattern, std::string_view path)
{
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == path ? std::optional<std::string>("") : std::nullopt;
    const std::string_view before = pattern.substr(0, star);
    const std::string_view after = pattern.substr(star + 1);
    if (path.size() <= before.size() + after.size() || !path.starts_with(before) || !path.ends_with(after))
        return std::nullopt;
    const std::string_view user = path.substr(before.size(), path.size() - before.size() - after.size());
    return user.find('/') == std::string_view::npos ? std::optional<std::string>(user) : std::nullopt;
}

void CheckToken(Visit& visit)
{
    const std::string* token = visit.query.Find("access_token");
    const std::optional<SignIn> signIn = token ? visit.store.GetSignIns().Find(*token) : std::nullopt;
    Require(signIn.has_value(), Status::Unsigned, "The access token is missing, or no longer valid.");
    visit.token = *token;
    visit.signIn = *signIn;
}

} // namespace

bool Serves(std::string_view path)
{
    const bool isFile = path.starts_with("/social/pictures/") || path.starts_with("/social/page/");
    return (path.starts_with("/social/") && !isFile) || path.starts_with("/graph/") || path.starts_with("/store/");
}

Json Answer(const Request& request, Store& store, Time now, const Dice& dice, const std::string& address)
{
    bool isThere = false;
    for (const Route& route : ROUTES) {
        const std::optional<std::string> subject = Match(route.path, request.path);
        isThere = isThere || subject.has_value();
        if (!subject || route.method != request.method)
            continue;
        Visit visit{request.query, store, now, dice, address, *subject};
        if (route.isSigned)
            CheckToken(visit);
        return route.answer(visit);
    }
    Require(!isThere, Status::WrongMethod, "That method is not served here.");
    throw Refusal(Status::Unknown, "There is no such request.");
}

Json Refused(const Refusal& refusal)
{
    const bool isToken = refusal.status == Status::Unsigned;
    return {{"error",
             {{"message", refusal.what()},
              {"type", isToken ? "TokenError" : "RequestError"},
              {"code", isToken ? TOKEN_CODE : REQUEST_CODE}}}};
}

} // namespace StandIn::Social

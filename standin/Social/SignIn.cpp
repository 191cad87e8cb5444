#include "standin/Rules/Token.h"
#include "standin/Social/Handlers.h"
#include "standin/Social/People.h"

namespace StandIn::Social::Handlers {

/// Each permission asked for is granted or declined, as the player chose.
Json SignInPlayer(Visit& visit)
{
    visit.query.Word("app_id");
    const std::set<std::string> granted =
        visit.query.Has("granted") ? visit.query.List("granted") : std::set<std::string>();
    SignIn signIn{.user = People::IdOf(People::Player())};
    for (const std::string& permission : visit.query.List("scope")) {
        if (!permission.empty())
            (granted.contains(permission) ? signIn.granted : signIn.declined).insert(permission);
    }
    std::string token;
    do
        token = NewToken(visit.dice);
    while (!visit.store.GetSignIns().Add(token, signIn));
    return {{"access_token", token}, {"user_id", signIn.user}};
}

Json SignOutPlayer(Visit& visit)
{
    visit.store.GetSignIns().Remove(visit.token);
    return {{"success", true}};
}

Json TellPermissions(Visit& visit)
{
    Json data = Json::array();
    for (const std::string& permission : visit.signIn.granted)
        data.push_back({{"permission", permission}, {"status", "granted"}});
    for (const std::string& permission : visit.signIn.declined)
        data.push_back({{"permission", permission}, {"status", "declined"}});
    return {{"data", data}};
}

} // namespace StandIn::Social::Handlers

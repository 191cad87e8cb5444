#include "tests/Support/StandInTest.h"

#include "platform/Net/Url.h"
#include "standin/Store/Store.h"

#include <random>
#include <thread>

namespace Tests {

using namespace Platform;

StandInTest::~StandInTest()
{
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

void StandInTest::Restart()
{
    // A server that still runs is destroyed before the next one starts on the same folder. The
    // clock and the tokens stay as they are, and the generator has its default seed, so each start
    // draws the same numbers.
    _server.emplace(StandIn::Settings{.dataDir = DataDir(),
                                      .clock = [this] { return _now.load(); },
                                      .random = std::mt19937_64(),
                                      .log =
                                          [this](const std::string& line) {
                                              const std::scoped_lock lock(_logGuard);
                                              _log.push_back(line);
                                          }});
}

std::vector<std::string> StandInTest::TakeLog()
{
    const std::scoped_lock lock(_logGuard);
    return std::exchange(_log, {});
}

HttpReply StandInTest::Fetch(const HttpRequest& request)
{
    // One transfer number is enough, because this returns only when the reply has come. News
    // without a reply is passed over, and there is no time limit here.
    for (_http.Start(1, request);; std::this_thread::sleep_for(std::chrono::microseconds(50))) {
        for (const HttpNews& news : _http.Poll()) {
            if (news.reply)
                return *news.reply;
        }
    }
}

HttpReply StandInTest::Send(const std::string& script, const Parameters& parameters)
{
    Record fields;
    for (const auto& [key, value] : parameters)
        fields.Set(key, value);
    return Fetch(Url::Request(Address() + "/php/PurrweedBosswick/" + script + ".php", fields));
}

StandInTest::Parameters StandInTest::Signed(Parameters parameters) const
{
    // Inserting leaves a key that is already there, so a test can send a wrong token: given
    // {"token": "bad"}, this adds the id and keeps "bad".
    parameters.insert({{"id", PLAYER}, {"token", _token}});
    return parameters;
}

StandInTest::Json StandInTest::Ask(const std::string& script, const Parameters& parameters)
{
    const HttpReply reply = Send(script, Signed(parameters));
    if (reply.status != 200)
        throw std::runtime_error(script + " gave " + std::to_string(reply.status) + ": " + reply.body + reply.error);
    return Json::parse(reply.body);
}

HttpReply StandInTest::NetworkReply(const std::string& method, const std::string& path, Parameters parameters)
{
    // Before `SignInSocially` the token is the word "none", which is sent like a real one; a test
    // that wants no token at all has to empty it.
    if (!_socialToken.empty())
        parameters.insert({"access_token", _socialToken});
    Record fields;
    for (const auto& [key, value] : parameters)
        fields.Set(key, value);
    return Fetch(Url::Request(Address() + path, fields, method));
}

StandInTest::Json StandInTest::AskNetwork(const std::string& method, const std::string& path,
                                          const Parameters& parameters)
{
    const HttpReply reply = NetworkReply(method, path, parameters);
    if (reply.status != 200)
        throw std::runtime_error(path + " gave " + std::to_string(reply.status) + ": " + reply.body + reply.error);
    return Json::parse(reply.body);
}

void StandInTest::SignInSocially(const std::string& granted)
{
    _socialToken = AskNetwork("POST", "/social/signin",
                              {{"app_id", "1"}, {"scope", "public_profile,user_friends"}, {"granted", granted}})
                       .at("access_token");
}

StandInTest::Parameters StandInTest::PayOnTheWeb(const std::string& pack)
{
    const Json paid = AskNetwork("POST", "/social/dialog/pay",
                                 {{"action", "purchaseitem"},
                                  {"request_id", "Tue10:00GMT+01002026 " + pack + " 1"},
                                  {"product", Address() + "/php/PurrweedBosswick/og/OGGoldfish.html"}});
    // Nothing has reached the game server yet: the test sends these parameters itself, and may
    // change them first. The account and the pack are filled in here, the rest comes from the
    // dialog's answer.
    return {{"paymentId", paid.at("payment_id")}, {"amount", paid.at("amount")}, {"currency", paid.at("currency")},
            {"status", paid.at("status")},        {"accountId", PLAYER},         {"itemId", pack},
            {"requestId", paid.at("request_id")}};
}

StandInTest::Parameters StandInTest::PayInTheStore(const std::string& pack)
{
    const Json bought = AskNetwork("POST", "/store/purchases", {{"item_id", pack}, {"item_type", "inapp"}});
    // The pack is consumed before the game server hears of it; the fields below still come from
    // the purchase's answer.
    AskNetwork("POST", "/store/consume", {{"item_id", pack}});
    // Parameters are text, so numbers are converted. The purchase state is inside `jsonData`, a
    // string that holds JSON of its own and needs a second parse.
    return {{"accountId", PLAYER},
            {"orderId", bought.at("orderId")},
            {"itemId", bought.at("itemId")},
            {"itemType", bought.at("itemType")},
            {"purchaseState", std::to_string(int(Json::parse(std::string(bought.at("jsonData")))["purchaseState"]))},
            {"purchaseTime", std::to_string(std::int64_t(bought.at("purchaseTime")))},
            {"purchaseToken", bought.at("purchaseToken")},
            {"signature", bought.at("signature")},
            {"accountToken", _token}};
}

void StandInTest::SignUp(const std::string& name)
{
    // This request still carries the token held so far; `Signed` adds the new one from here on.
    _token = Ask("InsertAccount", {{"name", name}, {"catFK", "3"}})["Account"][0]["token"];
}

void StandInTest::Edit(const std::function<void(StandIn::Account&)>& edit)
{
    StandIn::Store store(DataDir());
    // Raises an error if the player has no account, so `SignUp` has to come first.
    StandIn::Account account = store.Load(PLAYER).value();
    edit(account);
    store.Save(account);
}

} // namespace Tests

/*
 * Plays the social network's side of the server: signing in, friends and their pictures, dialogs
 * and payments. The fixture signs the player in before each test, and NetworkReply and AskNetwork
 * then send requests for that sign-in. Refusal is for requests that should fail, and gives the
 * HTTP status with the network's own error code. The payment test at the end joins both sides,
 * since a sale made in the dialog has to be credited by a game script.
 */
#include "standin/Rules/Catalogues.h"
#include "standin/Store/Digest.h"
#include "tests/Support/StandInTest.h"

#include <fstream>

namespace Tests {
namespace {

class SocialTest : public StandInTest
{
protected:
    SocialTest() { SignInSocially(); }

    /// The status of the reply, and the network's code if it is a refusal.
    std::pair<int, int> Refusal(const std::string& method, const std::string& path, const Parameters& parameters = {})
    {
        const Platform::HttpReply reply = NetworkReply(method, path, parameters);
        // A reply without an error yields an empty object here, so the check on the message fails
        // and shows the body, instead of the parsing throwing.
        const Json error = Json::parse(reply.body).value("error", Json::object());
        EXPECT_TRUE(error.value("message", Json()).is_string()) << reply.body;
        return {reply.status, error.value("code", 0)};
    }

    // Ids already taken by the player, the friends and the characters of the town. An invitable
    // friend with one of these could be mistaken for somebody else.
    static bool IsReserved(std::int64_t id)
    {
        return (1001 <= id && id <= 1009) || (2001 <= id && id <= 2120) || (3001 <= id && id <= 3016) || id == 100001;
    }

    Parameters Order(const std::string& requestId)
    {
        return {{"action", "purchaseitem"}, {"request_id", requestId}, {"product", "goldfish"}};
    }
};

TEST(SocialTokens, AreKeptAsTheirSha256Digests)
{
    // The lengths matter: 56 bytes leave too little room in a 64-byte block for the padding and
    // the length, so a second block is needed, and 1000 bytes run over many blocks.
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(StandIn::Sha256(text), digest) << text.size();
}

TEST_F(SocialTest, EveryRequestButTheSignInNeedsATokenInForceWhichOutlivesARestart)
{
    const std::string token = _socialToken;
    EXPECT_THAT(token, testing::MatchesRegex("[0-9a-f]{32}"));
    // The token still works after the restart, though the search below finds no trace of it in the
    // database file.
    Restart();
    EXPECT_EQ(AskNetwork("GET", "/graph/me", {{"fields", "id"}}), Json({{"id", PLAYER}}));
    std::ostringstream file;
    file << std::ifstream(DataDir() / "standin.sqlite", std::ios::binary).rdbuf();
    EXPECT_EQ(file.str().find(token), std::string::npos);

    // A second sign-in adds a token and leaves the first in force. Only the second is signed out,
    // which the end of the test relies on.
    SignInSocially();
    EXPECT_NE(_socialToken, token);
    EXPECT_EQ(AskNetwork("POST", "/social/signout"), Json({{"success", true}}));
    const std::vector<std::pair<std::string, std::string>> requests{
        {"GET", "/graph/me"},        {"GET", "/graph/me/friends"}, {"POST", "/social/dialog/feed"},
        {"POST", "/social/signout"}, {"GET", "/store/purchases"},  {"POST", "/social/dialog/1001/notifications"},
    };
    // The token just signed out, none at all, and one that was never given out. All are refused
    // alike, whatever the path, before anything else in the request is looked at.
    for (const std::string& tried : {_socialToken, std::string(), std::string(32, 'a')}) {
        _socialToken = tried;
        for (const auto& [method, path] : requests)
            EXPECT_EQ(Refusal(method, path), std::pair(401, 190)) << method << path << tried;
    }
    // The first token is put back to show that signing out ended the other one only. The two
    // refusals after it are then due to the method and the path, not to the token.
    _socialToken = token;
    EXPECT_EQ(AskNetwork("GET", "/graph/me/permissions")["data"].size(), 2);
    EXPECT_EQ(Refusal("GET", "/social/signin"), std::pair(405, 100));
    EXPECT_EQ(Refusal("GET", "/graph/you"), std::pair(404, 100));
}

TEST_F(SocialTest, ThePlayerAndTheFriendsShowJustTheFieldsAskedFor)
{
    // The e-mail address and the picture are asked for, but the expected reply leaves them out
    // instead of giving null or an error.
    EXPECT_EQ(AskNetwork("GET", "/graph/me", {{"fields", "id,first_name,last_name,locale,email,currency,picture"}}),
              Json::parse(R"({"id": "100001", "first_name": "Tom", "last_name": "Tabby", "locale": "en_US",
                  "currency": {"currency_offset": 100, "usd_exchange": 1, "usd_exchange_inverse": 1,
                  "user_currency": "USD"}})"));

    // The town knows them by their first names.
    std::map<std::string, Json> town;
    for (const StandIn::Row& row : StandIn::Catalogue().friends.Rows())
        town[std::to_string(row.GetId())] = row.Text("name");
    const Json friends =
        AskNetwork("GET", "/graph/me/friends", {{"fields", "id,first_name,last_name"}, {"limit", "5000"}});
    ASSERT_EQ(friends["data"].size(), 9);
    for (const Json& person : friends["data"]) {
        // The at call throws for an id that the town does not know, so a friend from outside the
        // catalogue fails the test as well.
        EXPECT_EQ(person["first_name"], town.at(person["id"].get<std::string>())) << person;
        EXPECT_EQ(person.size(), 3);
        EXPECT_FALSE(person["last_name"].get<std::string>().empty());
    }

    const Json invitable = AskNetwork("GET", "/graph/me/invitable_friends",
                                      {{"fields", "id,first_name,last_name,picture.type(square)"}, {"limit", "5000"}});
    // The upper limit in the request is far above the number of people, so the list comes whole
    // and the checks below see everyone.
    EXPECT_GE(invitable["data"].size(), 13);
    std::set<std::string> names;
    for (const Json& person : invitable["data"]) {
        const std::string id = person["id"];
        EXPECT_FALSE(IsReserved(std::stoll(id))) << id;
        EXPECT_EQ(person["picture"],
                  Json({{"data", {{"url", Address() + "/social/pictures/" + id + ".png"}, {"is_silhouette", false}}}}));
        names.insert(person["first_name"].get<std::string>() + " " + person["last_name"].get<std::string>());
        EXPECT_EQ(person.size(), 4);
    }
    // The set drops repeats, so equal sizes mean that no two people share a full name.
    EXPECT_EQ(names.size(), invitable["data"].size());

    // A limit of 0 has to give an empty list and must not be taken for no limit.
    for (const char* limit : {"0", "3"})
        EXPECT_EQ(AskNetwork("GET", "/graph/me/invitable_friends", {{"limit", limit}})["data"].size(),
                  std::stoi(limit));
    EXPECT_EQ(Refusal("GET", "/graph/me/friends", {{"limit", "-1"}}), std::pair(400, 100));
}

TEST_F(SocialTest, APlayerWhoDeclinesTheFriendsListSeesNoFriendsButMayStillInvite)
{
    // Grants the profile alone. The friends list then comes back empty rather than refused, and
    // the permission is listed as declined.
    SignInSocially("public_profile");
    EXPECT_EQ(AskNetwork("GET", "/graph/me/friends")["data"], Json::array());
    EXPECT_EQ(AskNetwork("GET", "/graph/me/invitable_friends")["data"].size(), 16);
    EXPECT_EQ(AskNetwork("GET", "/graph/me/permissions")["data"],
              Json::parse(R"([{"permission": "public_profile", "status": "granted"},
                              {"permission": "user_friends", "status": "declined"}])"));
}

TEST_F(SocialTest, EachInvitableFriendHasAPictureOfItsOwn)
{
    std::set<std::string> pictures;
    const Json invitable = AskNetwork("GET", "/graph/me/invitable_friends", {{"fields", "picture"}});
    for (const Json& person : invitable["data"]) {
        const Platform::HttpReply reply = Fetch({person["picture"]["data"]["url"]});
        ASSERT_EQ(reply.status, 200);
        // The signature takes the first eight bytes, and the length and type of the header chunk
        // the next eight, so the width starts at 16. Both sides are 0x32, or 50 pixels.
        ASSERT_TRUE(reply.body.starts_with("\x89PNG\r\n\x1a\n"));
        // The header's width and height, big-endian.
        EXPECT_EQ(reply.body.substr(16, 8), std::string("\0\0\0\x32\0\0\0\x32", 8));
        pictures.insert(reply.body);
    }
    // Compares whole files, so two friends with the same image under different addresses would
    // make the set smaller than 16.
    EXPECT_EQ(pictures.size(), 16);
}

TEST_F(SocialTest, ADialogAsksJustThePlayersFriendsNamedInIt)
{
    const Parameters request{
        {"title", "PurrweedBosswick"}, {"message", "Tom sent you a gift"}, {"data", "AppRequestTracking"}};
    const auto to = [&](const std::string& ids, const std::string& method, const std::string& path) {
        Parameters parameters = request;
        parameters["to"] = ids;
        return AskNetwork(method, path, parameters)["to"];
    };
    for (const auto& [method, path] :
         {std::pair("POST", "/social/dialog/apprequests"), {"GET", "/graph/apprequests"}}) {
        // The repeated 1003 is dropped and the order of first mention is kept. The list may mix
        // friends in the game with invitable ones.
        EXPECT_EQ(to("1003,100116,1001,1003", method, path), Json({"1003", "100116", "1001"}));
        // One wrong entry refuses the whole request, even beside a real friend: an unknown id, the
        // player's own, a character of the town, and an empty entry between two commas.
        for (const char* strangers : {"1001,42", "100001", "2001", "1001,,1002"}) {
            Parameters parameters = request;
            parameters["to"] = strangers;
            EXPECT_EQ(Refusal(method, path, parameters), std::pair(400, 100)) << strangers;
        }
    }
    Parameters excluding = request;
    // An excluded friend is taken out of the list without an error, unlike a stranger.
    excluding.insert({{"to", "1001,1002"}, {"excludeIds", "1002"}});
    EXPECT_EQ(AskNetwork("POST", "/social/dialog/apprequests", excluding)["to"], Json({"1001"}));
    // Without a list of ids the request still succeeds, but it names nobody.
    EXPECT_EQ(AskNetwork("POST", "/social/dialog/apprequests",
                         {{
                              "message",
                              "Join",
                          },
                          {"filters", "app_non_users"}})["to"],
              Json::array());

    EXPECT_TRUE(AskNetwork("POST", "/social/dialog/feed", {{"name", "PurrweedBosswick"}})["post_id"].is_string());
    const Parameters notice{{"href", "x"}, {"template", "Come back"}};
    EXPECT_EQ(AskNetwork("POST", "/social/dialog/1002/notifications", notice), Json({{"success", true}}));
    // An invitable friend may be notified too, and by GET as well as POST. A character of the town
    // may not.
    EXPECT_EQ(AskNetwork("GET", "/graph/100101/notifications", notice), Json({{"success", true}}));
    EXPECT_EQ(Refusal("POST", "/social/dialog/2001/notifications", notice), std::pair(400, 100));
}

TEST_F(SocialTest, ThePayDialogSellsAPackAtThePriceThatTheShopShows)
{
    struct Case
    {
        std::string requestId;
        std::string amount;
    };
    // A request id holds three words: any text without a space, the pack, and a factor for the
    // price. The amounts fit a total taken to a whole dollar, less one cent: 19.99 less 10 %,
    // twice, is 35.982, which goes to 36 and gives 35.99. Rounding to the cent would give 35.98.
    for (const Case& sold : std::vector<Case>{{"Tue10:00GMT+01000.5 2 1", "4.99"},
                                              {"a 5 1", "39.99"},  // 49.99 less 20 %
                                              {"a 4 2", "35.99"},  // 19.99 less 10 %, twice
                                              {"a 1 0.5", "0.99"}, // 0.995 rounds up to 1
                                              {"a 6 1", "69.99"}}) {
        // GET only quotes the price and names no payment, while POST makes the sale. Both must
        // show the same amount, or the player would pay something other than what was offered.
        const Json quote = AskNetwork("GET", "/social/dialog/pay", Order(sold.requestId));
        EXPECT_EQ(quote["amount"], sold.amount) << sold.requestId;
        EXPECT_THAT(quote["product"].get<std::string>(), testing::EndsWith(" goldfish"));
        EXPECT_FALSE(quote.contains("payment_id"));
        const Json paid = AskNetwork("POST", "/social/dialog/pay", Order(sold.requestId));
        EXPECT_EQ(paid["amount"], sold.amount) << sold.requestId;
        EXPECT_EQ(paid["currency"], "USD");
        EXPECT_EQ(paid["request_id"], sold.requestId);
        EXPECT_EQ(paid["status"], "completed");
        EXPECT_TRUE(paid["payment_id"].is_string());
    }
    // Too few or too many words, a pack that does not exist or is no number, a factor of zero,
    // below zero or no number, and stray spaces. The doubled and the leading space show that the
    // words are split at each single space.
    for (const char* refused : {"a 2", "a 2 1 b", "a 7 1", "a x 1", "a 2 0", "a 2 -1", "a 2 x", "a  2 1", " 2 1"}) {
        EXPECT_EQ(Refusal("POST", "/social/dialog/pay", Order(refused)), std::pair(400, 100)) << refused;
        EXPECT_EQ(Refusal("GET", "/social/dialog/pay", Order(refused)), std::pair(400, 100)) << refused;
    }
    Parameters other = Order("a 2 1");
    other["action"] = "buy";
    EXPECT_EQ(Refusal("POST", "/social/dialog/pay", other), std::pair(400, 100));
}

TEST_F(SocialTest, AWebPaymentIsCreditedOnceAndOnlyWhenItIsTheNetworksSaleOfThatPackToThatPlayer)
{
    SignUp();
    const Parameters payment = PayOnTheWeb("2");
    // A second account that exists, so that the payment is refused for belonging to somebody else
    // and not because the account is unknown.
    EXPECT_EQ(Send("InsertAccount", {{"id", "100002"}, {"name", "Zed"}, {"catFK", "3"}}).status, 200);
    const auto strangersGoldfish = [&] {
        return Json::parse(Send("AccountStats", {{"id", "100002"}}).body)[0]["goldFish"];
    };
    const Json strangers = strangersGoldfish();
    const std::int64_t goldfish = Stat("goldFish");

    // Each copy differs from the genuine payment in one value, so each refusal can be traced to
    // it: another account, another pack, or a payment that was never made.
    std::vector<Parameters> refused(3, payment);
    refused[0]["accountId"] = "100002";
    refused[1]["itemId"] = "3";
    refused[2]["paymentId"] = "1234567890123456";
    for (const Parameters& parameters : refused) {
        const Platform::HttpReply reply = Send("InsertFacebookTransaction", parameters);
        EXPECT_EQ(reply.status, 403) << testing::PrintToString(parameters);
        EXPECT_TRUE(Json::parse(reply.body)["error"].is_string());
    }
    EXPECT_EQ(Stat("goldFish"), goldfish);

    // The refused attempts came first and must not have used up the payment. The first round adds
    // the 700 goldfish of pack 2, and the second gives the same balance again, since a repeat is
    // answered but not credited.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Ask("InsertFacebookTransaction", payment)["AccountStats"][0]["goldFish"], goldfish + 700);
    EXPECT_EQ(strangersGoldfish(), strangers);
}

} // namespace
} // namespace Tests

/*
 * These tests load the whole game data through one request and check which lists are filled, in
 * which order, and whether the caller hears "loaded" or "failed". A test starts a load, answers
 * the request with JSON put together from the blocks below, and then looks at the separate
 * managers. The lists are filled before the lottery and the clock are read, so a failed load can
 * leave some of them filled. A further load starts again from empty lists.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Facebook/FBUserInfo.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/FriendsIds.h"
#include "game/Managers/GameDataManager.h"
#include "game/Managers/LotteryManager.h"
#include "game/Managers/MailManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Each of these constants is a bare key with its value, without outer braces, so that Reply can
// join them in whatever order a test needs.
const std::string LOTTERY = R"("LotteryInfo": [{"jackpotAmt": 100, "entryFee": 5, "drawDate": "Friday",
                                  "pastWinner": "Al", "totalEntries": 3}])";
const std::string CLOCK = R"("ServerTime": [{"Date": "2026-05-07 12:00:00", "days": 31, "today": "7"}])";
const std::string CATS = R"("Cats": [{"id": 1}, {"id": 2}])";
const std::string OPPONENTS = R"("Opponents": [{"id": "7", "name": "Al", "cat_idFK": 2}])";
const std::string RAIDS = R"("Raids": [{"id": "1", "name_id": "RatRaid", "enemy_type": "Rat", "number_of_waves": 10}])";

// Puts the opening brace before the first block and a comma before each later one, so two blocks A
// and B give {A, B}. At least one block is needed, or the brace is never opened.
std::string Reply(std::initializer_list<std::string> blocks)
{
    std::string reply;
    for (const std::string& block : blocks)
        reply += (reply.empty() ? "{" : ", ") + block;
    return reply + "}";
}

struct GameDataTest : CannedGameTest
{
    void Load() { GameDataManager::Instance().GetGameData("100001", Note("loaded"), Note("failed")); }

    static std::size_t Opponents() { return OpponentsManager::Instance().OpponentsArray().size(); }
};

TEST_F(GameDataTest, SendsTheFriendsWhoPlayFromTheLastToTheFirst)
{
    Load();
    EXPECT_EQ(Sent("GetGameData.php"), (Record{{"id", "100001"}, {"friendsIds", ""}}));
    // The null reply ends this load without filling a list. The request just has to be answered
    // before the next one is opened.
    Answer("GetGameData.php", "null");

    // The squad and the gifts send the same text: an empty id keeps its place.
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {{"A", "B", "C"}, "C,B,A"},
        {{"A", ""}, ",A"},
        {{"", "A"}, "A,"},
    };
    for (const auto& [ids, sent] : cases) {
        FBUserInfo::Users friends;
        for (const std::string& id : ids)
            friends.push_back(New<FBUser>(id));
        // The friends are set before the load because the ids are gathered when the request is
        // sent. They go out in reverse, so A, B, C becomes "C,B,A".
        FBUserInfo::Friends(friends);
        Load();
        EXPECT_EQ(Sent("GetGameData.php")["friendsIds"], Value(sent));
        Answer("GetGameData.php", "null");
        EXPECT_EQ(FriendsIds(), sent);
    }
}

TEST_F(GameDataTest, FillsTheCataloguesInOrderAndSetsTheClock)
{
    Load();
    // The opponents stand before the cats here, although the opponent needs the picture of cat 2.
    // Finding one opponent shows that the order of filling is fixed by the manager and not by the
    // reply.
    Answer("GetGameData.php", Reply({OPPONENTS, CATS, RAIDS, LOTTERY, CLOCK}));
    EXPECT_EQ(Trail(), "loaded");
    EXPECT_EQ(CatsManager::Instance().GetCatsArray().size(), 2U);
    EXPECT_EQ(Opponents(), 1U);
    EXPECT_EQ(RaidsManager::Instance().Raids().size(), 1U);
    // The reply has no block for the mail, and that counts as an empty list and not as an error.
    EXPECT_TRUE(MailManager::Instance().MailArray().empty());
    EXPECT_EQ(LotteryManager::Instance().LotteryInfo()->PastWinner(), "Al");
    EXPECT_EQ(ServerTimeManager::Instance().CurrentDay(), 7U);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(GameDataTest, ALoadWithoutTheLotteryOrTheClockFailsAfterTheLists)
{
    // The four replies lack the lottery, have a lottery without a row, lack the clock, and have a
    // clock whose date cannot be read.
    const std::string cases[] = {
        Reply({CATS, OPPONENTS, CLOCK}),
        Reply({CATS, OPPONENTS, R"("LotteryInfo": [])", CLOCK}),
        Reply({CATS, OPPONENTS, LOTTERY}),
        Reply({CATS, OPPONENTS, LOTTERY, R"("ServerTime": [{"Date": "noon"}])"}),
    };
    for (const std::string& reply : cases) {
        Load();
        Answer("GetGameData.php", reply);
        EXPECT_EQ(Trail(), "failed") << reply;
        EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("GameData_Complete: "))) << reply;
        // The opponent is there although the load failed. The count stays at 1 through all four
        // loads, so the lists do not pile up.
        EXPECT_EQ(Opponents(), 1U) << reply;
    }
    EXPECT_EQ(ErrorOf([] { ServerTimeManager::Instance().CurrDate(); }), "The server's clock is not set yet.");
}

TEST_F(GameDataTest, ARowThatStopsTheLoadLeavesTheLaterListsEmpty)
{
    Load();
    // The pet's level stops the load. The opponents and raids are still filled, although they come
    // after the pets in the reply, because they are read earlier.
    Answer("GetGameData.php", Reply({CATS, R"("Pets": [{"id": "1", "level": "high"}])", OPPONENTS, RAIDS,
                                     R"("Gauntlets": [{"id": "1"}])", LOTTERY, CLOCK}));
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(TakeReports(), ElementsAre("GameData_Complete: level is not a number: \"high\""));
    EXPECT_EQ(Opponents(), 1U);
    EXPECT_EQ(RaidsManager::Instance().Raids().size(), 1U);
    EXPECT_TRUE(PetsManager::Instance().Pets().empty());
}

TEST_F(GameDataTest, ANullReplyOrAFailedRequestIsTold)
{
    Load();
    Answer("GetGameData.php", "null");
    Load();
    Answer("GetGameData.php", R"("")");
    EXPECT_THAT(TakeReports(), IsEmpty());
    Load();
    Refuse("GetGameData.php");
    EXPECT_EQ(Trail(), "failed failed failed");
    // The two replies without data call the failure note but report nothing; only the refused
    // request leaves a report.
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("GameDataManager.GameData_Failed: ")));
}

TEST_F(GameDataTest, ALoadAfterTheFirstStartsFromEmptyCatalogues)
{
    Load();
    Answer("GetGameData.php", Reply({CATS, OPPONENTS}));
    EXPECT_EQ(Trail(), "failed");
    TakeReports();
    // This address is only compared and never read through after the second load. It must differ
    // by then, so a pointer or reference to a manager's list must not be kept across loads.
    const Catalogue<Opponent>* before = &OpponentsManager::Instance().OpponentsArray();
    Load();
    Answer("GetGameData.php", Reply({CATS, OPPONENTS, LOTTERY, CLOCK}));
    EXPECT_EQ(Trail(), "loaded");
    // Both replies carry the same two cats, so 4 here would mean that the second load had added to
    // the first.
    EXPECT_EQ(CatsManager::Instance().GetCatsArray().size(), 2U);
    EXPECT_EQ(Opponents(), 1U);
    EXPECT_NE(&OpponentsManager::Instance().OpponentsArray(), before);
}

} // namespace

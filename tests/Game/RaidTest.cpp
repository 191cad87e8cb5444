/*
 * Exercises the raids' catalogue, their waves and the two requests of a raid: its results and the
 * buying of attempts. The raid being fought is shared state that those requests use or affect, so
 * the tests follow it through new lists, late replies and finished raids. Replies come from the
 * test itself, and the trail and the reports show how each request ended. One reply can reach
 * several managers, which is why the account, the news and the daily rewards are checked here too.
 */
#include "tests/Support/CannedGameTest.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/NewsManager.h"
#include "game/Managers/RaidsManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The second raid's creature is one that the manager does not know, and its highest wave is 1, so
// a result of 0 for it shows that the row was left out.
constexpr std::string_view RAIDS = R"([
    {"id": "1", "name_id": "RatRaidText", "enemy_type": "Rat", "lvl_unlocked": "5", "number_of_waves": 10,
     "highest_wave": 7, "attempts_cost": 3, "attempts": "2", "totalPurrweed": 900},
    {"id": "2", "name_id": "DragonRaidText", "enemy_type": "Dragon", "lvl_unlocked": 1, "number_of_waves": 3,
     "highest_wave": 1, "attempts_cost": 1, "attempts": 1, "totalPurrweed": 10},
    {"id": "3", "name_id": "KnightRaidText", "enemy_type": "Knight", "lvl_unlocked": 30, "number_of_waves": 20,
     "highest_wave": 0, "attempts_cost": 5, "attempts": 0, "totalPurrweed": 5000}])";

struct RaidTest : CannedGameTest
{
    RaidsManager& Raids() { return RaidsManager::Instance(); }

    // Goes through AddRaid, which leaves out raids of unknown creatures: three rows give two
    // raids.
    void LoadCatalogue()
    {
        for (const Value& row : Json::Parse(RAIDS).AsList())
            Raids().AddRaid(row);
    }

    void AddWaves(std::string_view rows)
    {
        for (const Value& row : Json::Parse(rows).AsList())
            Raids().AddWave(row);
    }

    std::vector<std::string> RaidIds()
    {
        std::vector<std::string> ids;
        for (const Ref<Raid>& raid : Raids().Raids())
            ids.push_back(raid->ID());
        return ids;
    }
};

// The dragon's row is dropped without an error, so the ids are "1" and "3". Asking for raid "2"
// then gives null, and its highest wave is 0 although the row says 1.
TEST_F(RaidTest, TheCatalogueHoldsOnlyRaidsOfKnownCreatures)
{
    LoadCatalogue();
    EXPECT_THAT(RaidIds(), ElementsAre("1", "3"));
    const Raid& rats = *Raids().GetRaid("1");
    EXPECT_EQ(rats.NameID(), "RatRaidText");
    EXPECT_EQ(rats.EnemyType(), "Rat");
    EXPECT_EQ(rats.LevelUnlocked(), 5U);
    EXPECT_EQ(rats.NumberOfWaves(), 10U);
    EXPECT_EQ(rats.HighestWave(), 7U);
    EXPECT_EQ(rats.AttemptsCost(), 3U);
    EXPECT_EQ(rats.Attempts(), 2U);
    EXPECT_EQ(rats.TotalPurrweed(), 900U);
    EXPECT_EQ(Raids().GetHighestWave("1"), 7U);
    EXPECT_EQ(Raids().GetHighestWave("2"), 0U);
    EXPECT_FALSE(Raids().GetRaid("2"));

    Raids().SetActiveRaid("3");
    // Raid "2" is not in the list, so the call changes nothing and "3" stays active.
    Raids().SetActiveRaid("2");
    EXPECT_EQ(Raids().ActiveRaid()->ID(), "3");
    Raids().ResetRaids(Json::Parse(R"([{"id": "4", "enemy_type": "Goblin"}])"));
    EXPECT_THAT(RaidIds(), ElementsAre("4"));
    // The active raid "3" is not in the new list, so no raid is active any more.
    EXPECT_FALSE(Raids().ActiveRaid());
}

TEST_F(RaidTest, OnlyTheThreeCreaturesHaveClipsAndPortraits)
{
    for (const std::string_view type : {"Rat", "Goblin", "Knight"}) {
        ASSERT_TRUE(Raids().GetMoviClip(type)) << type;
        EXPECT_EQ(Raids().GetMoviClip(type)->ClassName(), type);
        ASSERT_TRUE(Raids().GetSpriteImage(type)) << type;
        EXPECT_EQ(Raids().GetSpriteImage(type)->ClassName(), std::string(type) + "Image");
    }
    // Types are matched exactly. "RatImage" is the class of a portrait but not a type, so it finds
    // neither a clip nor a portrait.
    for (const std::string_view type : {"rat", "Dragon", "", "RatImage"}) {
        EXPECT_FALSE(Raids().GetMoviClip(type)) << type;
        EXPECT_FALSE(Raids().GetSpriteImage(type)) << type;
    }
}

TEST_F(RaidTest, TheWavesTellThePurrweedOfTheCurrentWaveAndOfThoseBelow)
{
    // Without waves the sum is 0 and no error is raised.
    EXPECT_EQ(Raids().WavePurrweed(), 0U);
    AddWaves(R"([
        {"wave": 1, "enemy_type": "Rat", "numberOfEnemies": 2, "attack": 3.9, "defense": "2.5", "health": 40.99,
         "purrweed": 10},
        {"wave": "2", "enemy_type": "Rat", "numberOfEnemies": 3, "attack": 5, "defense": 3, "health": 60,
         "purrweed": 20},
        {"wave": 3, "enemy_type": "Rat", "numberOfEnemies": 4, "attack": 7, "defense": 4, "health": 80,
         "purrweed": 40}])");
    const Wave& first = *Raids().Waves().front();
    // Fractions are cut for numbers and texts alike: 3.9 becomes 3, "2.5" becomes 2 and 40.99
    // becomes 40.
    EXPECT_EQ(first.Attack(), 3U);
    EXPECT_EQ(first.Defense(), 2U);
    EXPECT_EQ(first.Health(), 40U);
    EXPECT_EQ(first.NumberOfEnemies(), 2U);

    // The current wave's own purrweed is 40, and the total counts just the waves below it: 10 + 20
    // = 30.
    Raids().CurrentWave(3);
    EXPECT_EQ(Raids().WavePurrweed(), 40U);
    EXPECT_EQ(Raids().TotalHighestWavePurrweed(), 30U);
    // There is no wave 9, so its own purrweed is 0, while all three waves lie below it: 10 + 20 +
    // 40 = 70.
    Raids().CurrentWave(9);
    EXPECT_EQ(Raids().WavePurrweed(), 0U);
    EXPECT_EQ(Raids().TotalHighestWavePurrweed(), 70U);
    Raids().RemoveAllWaves();
    EXPECT_THAT(Raids().Waves(), IsEmpty());
}

TEST_F(RaidTest, TheResultsSendTheWaveReachedAndLeaveTheStatisticsToTheirWindow)
{
    LoadAccount();
    // The news are built from this text with the opponent's name, the purrweed and the cash in
    // turn, which gives "Rex took 5 and 7" further down.
    LoadTexts({{"NewsResultsText", "{0} took {1} and {2}"}});
    LoadCatalogue();
    Raids().SetActiveRaid("1");
    Raids().CurrentWave(9);
    // The success callback is handed the whole reply, so the caller can read the results that the
    // manager does not keep for it.
    Raids().GetRaidResults(Callback<const Value&>::Unowned([this](const Value& reply) {
                               Write("results " + reply["RaidResults"][0]["expGain"].ToText());
                           }),
                           Note("failed"));
    EXPECT_EQ(Sent("RaidComplete.php"),
              (Record{{"id", "100001"}, {"raidId", "1"}, {"highestWave", "9"}, {"token", "tok"}}));
    Answer("RaidComplete.php", R"({"RaidResults": [{"expGain": "120", "stolenPurrweed": 30, "stolenCash": 0}],
        "AccountStats": )" + StatsBlock({{"level", 40}}) +
                                   R"(, "News": [{"opponent_name": "Rex", "purrweed_lost": 5, "cash_lost": 7}],
        "DailyRewards": [], "Raids": [{"id": "1", "enemy_type": "Rat", "highest_wave": 9}]})");
    EXPECT_EQ(Trail(), "results 120");
    // The reply says level 40, but the account stays at 12: the manager does not apply these
    // statistics and leaves that to the receiver of the reply. The news and the raids are applied
    // at once.
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Level(), 12U);
    EXPECT_THAT(NewsManager::Instance().NewsArray(), ElementsAre("Rex took 5 and 7"));
    EXPECT_EQ(Raids().GetHighestWave("1"), 9U);
    // The finished raid is no longer active, although the reply's list still has a raid with its
    // id.
    EXPECT_FALSE(Raids().ActiveRaid());

    Raids().GetRaidResults(Note<const Value&>("results"), Note("failed"));
    // With no raid active the request is still sent, just without a raidId.
    EXPECT_FALSE(Sent("RaidComplete.php").Has("raidId"));
    Refuse("RaidComplete.php");
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("RaidsManager.RaidResults_Failed: ")));
}

TEST_F(RaidTest, BoughtAttemptsApplyTheReplyAndAFailureIsHeard)
{
    LoadAccount();
    LoadCatalogue();
    const Record payload{{"id", "100001"}, {"raidId", "1"}, {"token", "tok"}, {"quantity", "2"}};
    Raids().AddRaidAttempts(payload, Note("done"), Note("failed"));
    EXPECT_EQ(Sent("AddRaidAttempts.php"), payload);
    // The reply is late: the raid has begun meanwhile, and is still the one being fought once the list is new.
    Raids().SetActiveRaid("1");
    Answer("AddRaidAttempts.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 44}}) +
                                      R"(, "Raids": [{"id": "1", "enemy_type": "Rat", "attempts": 4}],
        "DailyRewards": [{"id": "9", "completeAmt": 3, "accountAmount": 1}]})");
    EXPECT_EQ(Trail(), "done");
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 44U);
    EXPECT_EQ(Raids().GetRaid("1")->Attempts(), 4U);
    // The list now holds a new object for raid "1", and the active raid must be that one. Keeping
    // the old object would leave the fight with the attempts from before the purchase.
    EXPECT_EQ(Raids().ActiveRaid(), Raids().GetRaid("1"));
    EXPECT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 1U);

    Raids().AddRaidAttempts(payload, Note("done"), Note("failed"));
    Refuse("AddRaidAttempts.php");
    Raids().AddRaidAttempts(payload, Note("done"), Note("failed"));
    // The text "many" is no number, so the reply fails while it is read.
    Answer("AddRaidAttempts.php", R"({"Raids": [{"id": "1", "enemy_type": "Rat", "attempts": "many"}]})");
    // No failure callback is given here, which is allowed. The trail therefore has two notes for
    // three failures, while the reports have all three.
    Raids().AddRaidAttempts(payload, Note("done"));
    Refuse("AddRaidAttempts.php");
    EXPECT_EQ(Trail(), "failed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("RaidsManager.AddRaidAttempts_Failed: "),
                                           StartsWith("RaidsManager.AddRaidAttempts_Failed: "),
                                           StartsWith("RaidsManager.AddRaidAttempts_Failed: ")));
    // Still the 4 from the good reply: none of the three failures touched the list.
    EXPECT_EQ(Raids().GetRaid("1")->Attempts(), 4U);
}

} // namespace

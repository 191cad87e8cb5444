/*
 * These tests cover the opponents, cops, daily tasks and rank rewards: which rows are kept, how
 * one is looked up, and how a claim changes the tasks. Opponents depend on the cats, because their
 * picture comes from a cat that must be loaded before them. The claims go through requests which
 * the test answers or refuses itself, and the trail of notes shows what was called and in which
 * order. Rows that are dropped may or may not be reported, depending on the manager, so the
 * reports are checked too.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds the JSON of one task. Progress and goal are put in as text, which is what makes the
// comparison of "9" with "10" further down worth testing.
std::string Task(std::string_view id, std::string_view progress, std::string_view goal = "5")
{
    return R"({"id": ")" + std::string(id) + R"(", "name_id": "Task", "type": "fights", "cashAmt": 100,
               "purrweedAmt": "20", "goldFishAmt": 1, "completeAmt": ")" +
           std::string(goal) + R"(", "accountAmount": ")" + std::string(progress) + R"("})";
}

struct EncountersAndRewardsTest : CannedGameTest
{
    DailyRewardsManager& Daily() { return DailyRewardsManager::Instance(); }

    std::vector<std::string> TaskIds()
    {
        std::vector<std::string> ids;
        for (const auto& reward : Daily().DailyRewards())
            ids.push_back(reward->ID());
        return ids;
    }
};

TEST_F(EncountersAndRewardsTest, OpponentsNeedTheirCatsPictureAndAreRemovedFromTheLast)
{
    // The cat has to be there before the opponents are read, since an opponent whose cat has no
    // picture is left out.
    CatsManager::Instance().AddCat(Json::Parse(R"({"id": 1})"));
    auto& opponents = OpponentsManager::Instance();
    // Two rows are dropped without a report: "8" names a cat that was not loaded, and "9" has a
    // level that is no number. Both rows with the id "7" stay, and the cat's id may be a number or
    // text.
    const std::string rows = R"([{"id": "7", "name": "Al", "level": "3", "attack": 4.5, "defense": 20, "rank": 9,
                                  "cat_idFK": 1},
                                 {"id": "8", "name": "Bo", "cat_idFK": 999},
                                 {"id": "9", "name": "Cy", "level": "lots", "cat_idFK": 1},
                                 {"id": "7", "name": "Al again", "cat_idFK": "1"}])";
    opponents.ResetOpponents(Json::Parse(rows));
    EXPECT_THAT(TakeReports(), IsEmpty());
    ASSERT_EQ(opponents.OpponentsArray().size(), 2U);
    const Opponent& first = *opponents.OpponentsArray()[0];
    EXPECT_EQ(first.Level(), 3U);
    EXPECT_EQ(first.Attack(), 4.5);
    ASSERT_TRUE(first.Clip());
    EXPECT_EQ(first.Clip()->Children().size(), 1U);

    EXPECT_FALSE(opponents.RemoveOpponent("8"));
    // Just one of the two rows with this id goes, the later "Al again", because the search starts
    // at the end.
    EXPECT_TRUE(opponents.RemoveOpponent("7"));
    ASSERT_EQ(opponents.OpponentsArray().size(), 1U);
    EXPECT_EQ(opponents.OpponentsArray()[0]->Name(), "Al");
}

TEST_F(EncountersAndRewardsTest, CopsAreTheSixWithPictures)
{
    auto& cops = CopsManager::Instance();
    // The row with id 7 has no picture and is skipped silently, while the one with id 2 has a
    // health that cannot be read and is reported. One cop remains.
    for (const std::string_view row : {R"({"id": 1, "name_id": "Cop", "risk_id": "2", "pet_id": 3, "numberOfCops": 2,
                                          "health": "150", "attack": 30, "defense": 90, "staminaCost": 5})",
                                       R"({"id": 7})", R"({"id": 2, "health": {}})"})
        cops.AddCop(Json::Parse(row));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("AddCop: health is not a number")));
    ASSERT_EQ(cops.Cops().size(), 1U);
    const Cop& cop = *cops.Cops()[0];
    EXPECT_EQ(cop.Risk_ID(), 2U);
    EXPECT_EQ(cop.Pet_ID(), "3");
    EXPECT_EQ(cop.MaxHealth(), 150U);
    // Six is the last id with a picture, and each call gives a new sprite.
    EXPECT_NE(CopsManager::GetSprite(6), CopsManager::GetSprite(6));
    EXPECT_FALSE(CopsManager::GetSprite(7));
    EXPECT_GT(CopsManager::GetCopImage()->Width(), 0);
}

TEST_F(EncountersAndRewardsTest, ATaskIsClaimableFromItsGoalOnComparedAsNumbers)
{
    EXPECT_FALSE(Daily().RewardIsClaimable());
    // Compared as text, "9" comes after "10" and the task would seem done. As numbers 9 is below
    // 10, so it is not. The next two resets use 10, which is just enough, and 11.
    Daily().AddDailyRewards(Json::Parse(Task("1", "9", "10")));
    EXPECT_FALSE(Daily().RewardIsClaimable());
    Daily().ResetRewards(Json::Parse("[" + Task("1", "10", "10") + "]"));
    EXPECT_TRUE(Daily().RewardIsClaimable());
    Daily().ResetRewards(Json::Parse("[" + Task("2", "11", "10") + "]"));
    EXPECT_TRUE(Daily().RewardIsClaimable());
    EXPECT_EQ(Daily().DailyRewards()[0]->PurrweedAmount(), 20U);
}

TEST_F(EncountersAndRewardsTest, AClaimAppliesItsBlocksThenCallsBack)
{
    LoadAccount();
    Daily().AddDailyRewards(Json::Parse(Task("1", "5")));
    Daily().AddDailyRewards(Json::Parse(Task("2", "1")));
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, Hear("changed"));

    Daily().ClaimReward("1", Note("claimed"), Note("failed"));
    EXPECT_EQ(Sent("ClaimDailyReward.php"), (Record{{"id", "100001"}, {"rewardId", "1"}, {"token", "tok"}}));
    Answer("ClaimDailyReward.php", R"({"AccountStats": )" + StatsBlock() + "}");
    // The event for the changed statistics comes before the caller's note, so the caller already
    // finds the new values.
    EXPECT_EQ(Trail(), "changed claimed");
    // The claim itself does not remove the task: the list changes only when a reply carries a
    // "DailyRewards" block, as the next reply does.
    EXPECT_THAT(TaskIds(), ElementsAre("1", "2"));

    Daily().ClaimAllRewards(Note("claimed"), Note("failed"));
    EXPECT_EQ(Sent("ClaimAllDailyRewards.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
    Answer("ClaimAllDailyRewards.php", R"({"DailyRewards": []})");
    EXPECT_EQ(Trail(), "claimed");
    EXPECT_THAT(TaskIds(), IsEmpty());
}

TEST_F(EncountersAndRewardsTest, AFailedClaimIsReportedAndTold)
{
    LoadAccount();
    Daily().AddDailyRewards(Json::Parse(Task("1", "5")));
    Daily().ClaimReward("1", Note("claimed"), Note("failed"));
    Refuse("ClaimDailyReward.php");
    Daily().ClaimAllRewards(Note("claimed"), Note("failed"));
    // The first claim fails as a request, while this one is answered with a goal that is a list
    // and cannot be read. Both end in the same failure path, with one report and one note each,
    // and the task stays.
    Answer("ClaimAllDailyRewards.php", R"({"DailyRewards": [{"id": "1", "completeAmt": []}]})");
    EXPECT_EQ(Trail(), "failed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("DailiyRewardsManager.Rewards_Failed: error occured"),
                                           testing::StartsWith("DailiyRewardsManager.Rewards_Failed: ")));
    EXPECT_THAT(TaskIds(), ElementsAre("1"));

    // Statistics that cannot be read leave the tasks as they were too.
    Daily().ClaimAllRewards(Note("claimed"), Note("failed"));
    // The tasks come first in this reply and are readable, yet task "1" is not replaced by "2".
    // The statistics must therefore be read before the tasks are applied.
    Answer("ClaimAllDailyRewards.php",
           "{\"DailyRewards\": [" + Task("2", "1") + R"(], "AccountStats": [{"level": {}}]})");
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(TaskIds(), ElementsAre("1"));
    EXPECT_EQ(TakeReports().size(), 1U);
}

TEST_F(EncountersAndRewardsTest, TheLastBandThatHoldsARankWins)
{
    auto& ranks = RankRewardsManager::Instance();
    EXPECT_FALSE(ranks.GetReward(1));
    // The bands of the first two rows share rank 10, the third has no upper end, and the fourth
    // fails to read and is reported.
    for (const std::string_view row :
         {R"({"id": "1", "name_id": "Boss", "min_rank": 1, "max_rank": "10", "purrweedAmt": 500, "goldFishAmt": 5})",
          R"({"id": "2", "name_id": "Capo", "min_rank": "10", "max_rank": 50})", R"({"id": "3", "min_rank": 60})",
          R"({"id": "4", "min_rank": "first"})"})
        ranks.AddReward(Json::Parse(row));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("Add Reward: min_rank is not a number")));
    // Both ends belong to a band, so 10 lies in 1 to 10 and in 10 to 50, and the later row wins.
    // Rank 9.5 shows that fractions work. Rank 60 finds nothing: a missing "max_rank" does not
    // mean that the band is open upwards.
    const std::pair<double, std::string> cases[] = {{1, "1"}, {9.5, "1"}, {10, "2"}, {50, "2"}, {51, ""}, {60, ""}};
    for (const auto& [rank, band] : cases) {
        const Ref<RankReward> found = ranks.GetReward(rank);
        EXPECT_EQ(found ? found->ID() : "", band) << rank;
    }
    EXPECT_EQ(ranks.GetReward(1)->GoldfishAmount(), 5U);
}

} // namespace

/*
 * Drives the rank rewards window through canned server replies. The fixture loads three reward
 * bands and sets a rewards date that is already due; each test then opens the window, presses its
 * claim button, and answers or refuses `ClaimRankReward.php`. The outcome is read from the sounds,
 * the reports, the date in the account's statistics, and weak pointers that turn false once a
 * window is gone. A closing window is checked only after `Host().Wait(0)`, which gives the host a
 * turn to let it go.
 */
#include "CheckInFixture.h"

#include "engine/Helpers/MySqlDateHelper.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/RankRewardsManager.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct RankRewardsWindowTest : CheckInFixture
{
    // The account's rank of 40 lies in both 26-45 and 40-50, so a lookup that stopped at the first
    // match would show 1 and 1 instead of 8000 and 350. The third band ends at 4294967295, the
    // largest 32-bit unsigned value.
    RankRewardsWindowTest()
    {
        // The later of two overlapping bands wins.
        for (const Record& band : {Record{{"id", 1},
                                          {"name_id", "Capo"},
                                          {"min_rank", 26},
                                          {"max_rank", 45},
                                          {"purrweedAmt", 1},
                                          {"goldFishAmt", 1}},
                                   Record{{"id", 2},
                                          {"name_id", "Capo"},
                                          {"min_rank", 40},
                                          {"max_rank", 50},
                                          {"purrweedAmt", 8000},
                                          {"goldFishAmt", 350}},
                                   Record{{"id", 3},
                                          {"name_id", "Stray"},
                                          {"min_rank", 1000},
                                          {"max_rank", 4294967295},
                                          {"purrweedAmt", 123456789},
                                          {"goldFishAmt", 987654321}}})
            RankRewardsManager::Instance().AddReward(band);
        // Due, as whenever the town opens the window.
        ChangeStats({{"rank_rewards_time", "2026-05-01 00:00:00"}});
    }

    // Read from the account at each call, so it reflects whatever the last reply wrote.
    static Date RankRewardsDate() { return AccountManager::Instance().Account()->Stats().RankRewardsDate(); }
};

TEST_F(RankRewardsWindowTest, ItShowsTheRanksBandAndGoesOnlyWithAClaimThatSucceeds)
{
    const Weak<RankRewardsWindow> window = OpenRankRewards();
    EXPECT_EQ(Shown("tf"), "Tribute");
    EXPECT_EQ(Shown("yourRankTf"), "Your rank");
    EXPECT_EQ(Shown("rankTf"), "40");
    EXPECT_EQ(Shown("purrweedAmt"), "8000");
    EXPECT_EQ(Shown("goldfishAmt"), "350");
    // With no close button, a claim is the player's only way out, which is why the cases below
    // care so much about when the window closes.
    EXPECT_FALSE(Shows("closeBtn"));

    ClickOn("claimBtn");
    EXPECT_EQ(Sounds(), "") << "Claim makes no sound of its own.";
    // The request names only the account and its token; neither rank nor amounts are sent.
    EXPECT_EQ(Sent("ClaimRankReward.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
    Refuse("ClaimRankReward.php");
    // Taking the reports also empties them, so exactly one can be expected again after the next
    // failure.
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("Claim_Reward_Failed: ")));
    // Statistics that cannot be read fail too, and leave the window.
    ClickOn("claimBtn");
    Answer("ClaimRankReward.php", R"({"AccountStats": )" + StatsBlock({{"rank_rewards_time", "tomorrow"}}) + "}");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("Claim_Reward_Failed: ")));
    EXPECT_EQ(Sounds(), "");
    EXPECT_TRUE(window);
    EXPECT_EQ(OpenWindows(), 1U);

    // Claim stays live while a claim is out: each press asks again.
    ClickOn("claimBtn");
    // Two requests are now out, and each `Answer` below settles one of them.
    ClickOn("claimBtn");
    Answer("ClaimRankReward.php",
           R"({"AccountStats": )" + StatsBlock({{"rank_rewards_time", "2026-05-08 13:00:00"}}) + "}");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    Host().Wait(0);
    EXPECT_FALSE(window);
    EXPECT_EQ(OpenWindows(), 0U);
    EXPECT_EQ(RankRewardsDate(), MySqlDateHelper::ConvertMySQLStringToDate("2026-05-08 13:00:00"));

    // The second reply comes after the window has gone, and still tells the statistics.
    Answer("ClaimRankReward.php",
           R"({"AccountStats": )" + StatsBlock({{"rank_rewards_time", "2026-05-08 14:00:00"}}) + "}");
    // The date moves from 13:00 to 14:00 although no window is left, so storing the statistics
    // must not depend on the window being alive.
    EXPECT_EQ(RankRewardsDate(), MySqlDateHelper::ConvertMySQLStringToDate("2026-05-08 14:00:00"));
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(RankRewardsWindowTest, AClaimWithoutStatisticsClosesTheWindowAndLeavesTheDateAsItWas)
{
    const Weak<RankRewardsWindow> window = OpenRankRewards();
    const Date due = RankRewardsDate();
    ClickOn("claimBtn");
    // The reply succeeds but has no `AccountStats`, so the window closes while the date keeps the
    // value set by the fixture.
    Answer("ClaimRankReward.php", "{}");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    Host().Wait(0);
    EXPECT_FALSE(window);
    EXPECT_EQ(RankRewardsDate(), due);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(RankRewardsWindowTest, AClaimRefusedOnceAnotherHasTakenTheRewardClosesTheWindow)
{
    // Two windows, as when the town was built again while a claim was out.
    const Weak<RankRewardsWindow> older = OpenRankRewards();
    const Weak<RankRewardsWindow> newer = OpenRankRewards();
    ClickOn("claimBtn");
    // A date in 2099 means the reward is no longer due when the older window's claim is refused.
    // In the first test it was still due, and there a refusal left the window open.
    Answer("ClaimRankReward.php",
           R"({"AccountStats": )" + StatsBlock({{"rank_rewards_time", "2099-01-01 00:00:00"}}) + "}");
    Host().Wait(0);
    EXPECT_FALSE(newer);
    // An assertion, because the rest of the test presses the claim button of this window.
    ASSERT_TRUE(older);

    ClickOn("claimBtn");
    Refuse("ClaimRankReward.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("Claim_Reward_Failed: ")));
    Host().Wait(0);
    EXPECT_FALSE(older) << "Nothing is left to claim, and the window has no other way out.";
    EXPECT_EQ(OpenWindows(), 0U);
}

TEST_F(RankRewardsWindowTest, ARankThatNoBandHoldsShowsNothingToGainAndCanStillBeClaimed)
{
    const struct
    {
        std::uint32_t rank;
        std::string purrweed, goldfish;
    } cases[] = {{123456789, "123456789", "987654321"}, {60, "0", "0"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rank);
        ChangeStats({{"rank", test.rank}});
        const Weak<RankRewardsWindow> window = OpenRankRewards();
        EXPECT_EQ(Shown("rankTf"), std::to_string(test.rank));
        EXPECT_EQ(Shown("purrweedAmt"), test.purrweed);
        EXPECT_EQ(Shown("goldfishAmt"), test.goldfish);

        ClickOn("claimBtn");
        Answer("ClaimRankReward.php", R"({"AccountStats": )" + StatsBlock({{"rank", test.rank}}) + "}");
        Host().Wait(0);
        EXPECT_FALSE(window);
    }
    // A rank without a band is an ordinary case, not an error to report.
    EXPECT_THAT(TakeReports(), IsEmpty());
}

} // namespace

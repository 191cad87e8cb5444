/*
 * Drives the check-in window by clicks and answers each request by hand, so that a test decides
 * what the server says and when. Check-ins and rewards are set before the window is opened, since
 * it builds its calendar and row from them. A click leaves a request open until Answer or Refuse
 * settles it, and the tests then compare the shown cells, the account and the reports. As a
 * rebuilt row can read just like the old one, weak references to its cells tell the two apart.
 */
#include "CheckInFixture.h"
#include "CheckInView.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr double CELL = 54;

struct CheckInWindowTest : CheckInFixture
{
    /// The Claim button at that place, from 1, in the window on top.
    static std::string ClaimOf(int place) { return "ButtonTextfield#" + std::to_string(place); }
    static std::uint32_t Goldfish() { return AccountManager::Instance().Account()->Stats().Currency().GoldFish(); }
    /// The reward cells as shown now, to tell a rebuilt row from the one before.
    static std::vector<Weak<DisplayObject>> RewardCells()
    {
        // Weak references leave the cells free to go, so they turn empty once the window drops its
        // row.
        std::vector<Weak<DisplayObject>> cells;
        for (const Ref<DisplayObject>& cell : CheckInView::Rewards().Children())
            cells.emplace_back(cell);
        return cells;
    }
    static bool AreGone(const std::vector<Weak<DisplayObject>>& cells)
    {
        // True only when every cell has gone. One cell still alive is enough to show that the row
        // was not rebuilt.
        return std::ranges::none_of(cells, [](const Weak<DisplayObject>& cell) { return bool(cell); });
    }
};

TEST_F(CheckInWindowTest, TheCalendarHoldsTheMonthSevenToARowFromTheFirstCellWithMarksOnTheDaysCheckedIn)
{
    // The last cell follows from seven to a row: 31 days fill four rows and put three in the
    // fifth, so day 31 stands at column 2, row 4, which is (108, 216). With 28 days the last cell
    // closes the fourth row at (324, 162).
    const struct
    {
        std::uint32_t days;
        std::initializer_list<int> checkedIn;
        std::string shown;
        Point lastCell;
    } cases[] = {
        {31,
         {1, 2, 5},
         "[1] [2] 3 4 [5] 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31",
         {2 * CELL, 4 * CELL}},
        {28, {}, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28", {6 * CELL, 3 * CELL}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.days);
        // Starting the month begins a new run, so the check-ins have to be set after it and before
        // the window opens.
        StartMonth(test.days, 7);
        SetCheckIns(test.checkedIn);
        OpenCheckIn();
        EXPECT_EQ(Shown("tf"), "Daily check-in");
        EXPECT_TRUE(Shows("\"Check in\""));
        EXPECT_EQ(CheckInView::Days(), test.shown);

        const TidbitEngine::ObjectGallery& calendar = CheckInView::Calendar();
        ASSERT_EQ(calendar.MaxPageCount(), 1U);
        const auto& items = calendar.CurrentPageObjects();
        // The page lists its objects from the last day to the first, so day 1 is at the back and
        // the last day at the front.
        EXPECT_EQ(items.back()->DisObject().Position(), Point()) << "Day 1, whatever its weekday.";
        EXPECT_EQ(items.front()->DisObject().Position(), test.lastCell);
        const Rect holder = Platform::StageView().Find("checkinDateHolder")->Bounds();
        const Rect shown = calendar.BoundsIn(*calendar.Parent());
        // The intersection equals the shown area only if that area lies wholly within the holder.
        EXPECT_EQ(holder.Intersection(shown), shown) << "Inside its area.";
        if (test.days == 31)
            Shot("check-in-canned-31-days");
    }
}

// The run's today is the 7th throughout. The first reply lists days 1 and 8 but not 7, so the
// button still sends a second request. The second reply adds day 7, which makes three check-ins
// and reaches the reward for 3 days.
TEST_F(CheckInWindowTest, CheckInMarksTheServersDaysAndRebuildsTheRewardsOnceOneIsReached)
{
    SetCheckIns({1});
    SetRewards(R"([{"id": 1, "days": 3, "goldfish": 100, "claimed": 0}, {"id": 2, "days": 7, "goldfish": 250,
                   "claimed": 0}, {"id": 3, "days": 15, "goldfish": 500, "claimed": 0}])");
    OpenCheckIn();
    EXPECT_EQ(CheckInView::RewardsRow(), "3 Days: 100 | 7 Days: 250 | 15 Days: 500");

    // The server's day has moved on past midnight, while this run's stands still: its list tells what to mark.
    const auto before = RewardCells();
    ClickOn("checkInBtn");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_EQ(Sent("CheckIn.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
    Answer("CheckIn.php", R"({"CheckIns": )" + CheckInsBlock({1, 8}) + "}");
    EXPECT_THAT(CheckInView::Days(), StartsWith("[1] 2 3 4 5 6 7 [8] 9 "));
    EXPECT_FALSE(AreGone(before)) << "Two check-ins reach no reward: the row stays.";

    ClickOn("checkInBtn");
    Answer("CheckIn.php", R"({"CheckIns": )" + CheckInsBlock({1, 7, 8}) + "}");
    EXPECT_THAT(CheckInView::Days(), StartsWith("[1] 2 3 4 5 6 [7] [8] 9 "));
    EXPECT_TRUE(AreGone(before));
    EXPECT_EQ(CheckInView::RewardsRow(), "3 Days: 100 Claim | 7 Days: 250 | 15 Days: 500");

    // Day 7 is in the list now, so this click makes its sound and shows the notice, but opens no
    // request.
    ClickOn("checkInBtn");
    EXPECT_EQ(Sounds(), "ButtonClick ButtonClick");
    EXPECT_TRUE(Shows("\"Checked in already.\""));
    EXPECT_FALSE(IsOpen("CheckIn.php"));
    EXPECT_THAT(TakeReports(), IsEmpty());
}

// One reward is claimed four times: refused, answered with nothing, answered with statistics that
// cannot be read, and paid. Only the last changes the balance, from 50 to 150, and the button has
// to work again after each of the others.
TEST_F(CheckInWindowTest, AClaimPaysAndMarksItsRewardAndAFailedOneRebuildsTheRowAsItWas)
{
    SetCheckIns({1, 2});
    // A claimed reward shows its mark, also short of its count.
    SetRewards(R"([{"id": 1, "days": 2, "goldfish": 100, "claimed": 0},
                   {"id": 2, "days": 3, "goldfish": 250, "claimed": 1}])");
    OpenCheckIn();
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: 100 Claim | 3 Days: done");

    auto shown = RewardCells();
    ClickOn(ClaimOf(1));
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_EQ(Sent("ClaimCheckInReward.php"), (Record{{"id", "100001"}, {"rewardId", "1"}, {"token", "tok"}}));
    Refuse("ClaimCheckInReward.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("CheckInWindow.RewardsClaim_Failed: ")));
    // The text of the row is the same before and after, so only the lost cells show that it was
    // built anew.
    EXPECT_TRUE(AreGone(shown));
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: 100 Claim | 3 Days: done");

    // A reply with neither block keeps the list and the statistics.
    shown = RewardCells();
    ClickOn(ClaimOf(1));
    Answer("ClaimCheckInReward.php", "{}");
    EXPECT_TRUE(AreGone(shown));
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: 100 Claim | 3 Days: done");
    EXPECT_EQ(Goldfish(), 50U);

    // Nor does one whose statistics cannot be read, whatever else it holds.
    const std::string claimed = R"({"CheckInRewards": [{"id": 1, "days": 2, "goldfish": 100, "claimed": 1},
                                                      {"id": 2, "days": 3, "goldfish": 250, "claimed": 1}],
                                   "AccountStats": )";
    ClickOn(ClaimOf(1));
    // This reply also lists reward 1 as claimed, yet the row goes on offering it: when the
    // statistics fail, the list of the same reply is not taken over either.
    Answer("ClaimCheckInReward.php", claimed + R"([{"goldFish": 150, "paymentTime": 7}]})");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("CheckInWindow.RewardsClaim_Failed: ")));
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: 100 Claim | 3 Days: done");
    EXPECT_EQ(Goldfish(), 50U);

    ClickOn(ClaimOf(1));
    Answer("ClaimCheckInReward.php", claimed + StatsBlock({{"goldFish", 150}}) + "}");
    EXPECT_EQ(Goldfish(), 150U);
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: done | 3 Days: done");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(CheckInWindowTest, OnlyTheFourSmallestIdsShowEachAsWideAsItsBox)
{
    // Three check-ins reach only the reward for 1 day. The ids come as strings and out of order,
    // and must sort as numbers: 1, 2, 7, 10, with 30 left out as the fifth. Sorted as text, "10"
    // and "30" would come before "7".
    SetCheckIns({1, 2, 3});
    SetRewards(R"([{"id": "10", "days": 10, "goldfish": 5, "claimed": 0},
                   {"id": "2", "days": 123456789, "goldfish": 987654321, "claimed": 0},
                   {"id": "30", "days": 30, "goldfish": 5, "claimed": 0},
                   {"id": "1", "days": 1, "goldfish": 987654321, "claimed": 0},
                   {"id": "7", "days": 7, "goldfish": 5, "claimed": 0}])");
    OpenCheckIn();
    EXPECT_EQ(CheckInView::RewardsRow(),
              "1 Days: 987654321 Claim | 123456789 Days: 987654321 | 7 Days: 5 | 10 Days: 5");

    const Rect holder = Platform::StageView().Find("checkInRewardsHolder")->Bounds();
    // A negative value stands for no cell yet, so the first one is not measured against a
    // neighbour. Each later cell starts 83 after the one before, its width of 75 plus the gap of
    // 8.
    double left = -1;
    for (const Ref<DisplayObject>& cell : CheckInView::Rewards().Children()) {
        const Rect bounds = cell->Bounds();
        EXPECT_EQ(bounds.width, 75);
        const Rect onPanel = cell->BoundsIn(*cell->Parent()->Parent());
        EXPECT_EQ(holder.Intersection(onPanel), onPanel) << "Inside its area.";
        if (left >= 0) {
            EXPECT_EQ(bounds.x, left + 75 + 8) << "Eight apart.";
        }
        left = bounds.x;
    }
}

TEST_F(CheckInWindowTest, FailuresAreReportedAndRepliesAfterTheWindowHasGoneStillCount)
{
    SetCheckIns({1, 2});
    SetRewards(R"([{"id": 1, "days": 2, "goldfish": 100, "claimed": 0}])");
    // Only a weak reference is kept, so the test does not hold the window alive and can see it go
    // after closing.
    const Weak<CheckInWindow> window = OpenCheckIn();
    const auto shown = RewardCells();
    // A refused request and a reply without the list of check-ins count as the same failure: each
    // is reported, and calendar, list and reward cells stay untouched.
    for (const std::string_view reply : {"refused", "{}"}) {
        ClickOn("checkInBtn");
        if (reply == "refused")
            Refuse("CheckIn.php");
        else
            Answer("CheckIn.php", reply);
        EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("CheckInWindow.CheckIn_Failed: "))) << reply;
        EXPECT_THAT(CheckInView::Days(), StartsWith("[1] [2] 3 ")) << reply;
        EXPECT_TRUE(CheckInManager::Instance().CheckDayCheckedIn(2)) << "The list stays as it was.";
        EXPECT_FALSE(AreGone(shown)) << reply;
    }
    // Drops the sounds of the failed attempts, so that the check below hears just the next four
    // clicks.
    Sounds();

    // Both buttons stay live while their requests are out, and the window may close before the replies.
    ClickOn("checkInBtn");
    ClickOn(ClaimOf(1));
    // The second click sends a claim of its own. The first is answered and pays, the second is
    // refused at the end, both after the window has gone.
    ClickOn(ClaimOf(1));
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "ButtonClick CollectShiny CollectShiny CloseButtonClick");
    Host().Wait(0);
    EXPECT_FALSE(window);
    EXPECT_EQ(OpenWindows(), 0U);
    Answer("CheckIn.php", R"({"CheckIns": )" + CheckInsBlock({1, 2, 7}) + "}");
    // Day 7 is this run's today, so the late reply counts as today's check-in although no window
    // is left to show it.
    EXPECT_TRUE(CheckInManager::Instance().HasCheckedInToday());
    Answer("ClaimCheckInReward.php", R"({"CheckInRewards": [{"id": 1, "days": 2, "goldfish": 100, "claimed": 1}],
                                         "AccountStats": )" +
                                         StatsBlock({{"goldFish", 150}}) + "}");
    EXPECT_EQ(Goldfish(), 150U);
    EXPECT_TRUE(CheckInManager::Instance().CheckInRewards()[0]->IsClaimed());
    // The refusal of the second claim is still reported with no window open, and it opens none.
    Refuse("ClaimCheckInReward.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("CheckInWindow.RewardsClaim_Failed: ")));
    EXPECT_EQ(OpenWindows(), 0U);
}

} // namespace

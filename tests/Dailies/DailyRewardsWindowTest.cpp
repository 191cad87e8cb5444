/*
 * Checks the daily rewards window against canned replies: how rows, pay boxes, pages and claim
 * buttons look, and what a claim does to them. Tasks are set before the window opens; a claim then
 * shows the loading window until the test answers or refuses the request, and the list in a
 * successful reply replaces the one shown. Sounds, reports and the trail of "removed" events are
 * emptied as they are read, so each check covers only what happened since the last. The last test
 * shows that a claim's reply is handled even when its window is gone.
 */
#include "DailiesFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Windows/DailyRewardsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

struct DailyRewardsWindowTest : DailiesFixture
{
    // What one pay box shows and where it lies, measured in the row so that the row's own place on
    // the page does not matter.
    struct PayBox
    {
        std::string icon;
        std::string amount;
        Rect box;     ///< In the row.
        Rect picture; ///< In the row.
        double textWidth;
    };

    /// The pay boxes of the row, from the left.
    static std::vector<PayBox> PayBoxes(const Clip& row)
    {
        std::vector<PayBox> boxes;
        for (const Ref<DisplayObject>& child : row.Children()) {
            const auto* box = dynamic_cast<const Sprite*>(child.Get());
            // A pay box is known by its build: background, icon and figure, in that order.
            // Anything else in the row is passed over.
            if (!box || box->ChildCount() != 3 || box->ChildAt(0).ClassName() != "ItemBackground")
                continue;
            const auto& figure = Cast<TextField>(box->ChildAt(2));
            boxes.push_back({box->ChildAt(1).ClassName(), figure.Text(), box->ChildAt(0).BoundsIn(row),
                             box->ChildAt(1).BoundsIn(row), figure.TextWidth()});
        }
        // Sorted by x, so index 0 is the leftmost box whatever order the children were added in.
        std::sort(boxes.begin(), boxes.end(), [](const PayBox& a, const PayBox& b) { return a.box.x < b.box.x; });
        return boxes;
    }

    static std::string Progress(std::string_view id) { return Row(id).Field("totalTF").Text(); }

    static std::string ClaimAllDone() { return R"({"DailyRewards": [], "AccountStats": )" + StatsBlock() + "}"; }
};

TEST_F(DailyRewardsWindowTest, TasksShowInTheReverseOfTheServersOrderWithTheirProgressCappedAtTheGoal)
{
    // Three kinds of progress: 7 of 5 is past the goal, 4 of 5 is one short, and 0 of 20 has not
    // begun.
    SetTasks({{.id = "1", .goal = 5, .progress = 7}, {.id = "2", .goal = 5, .progress = 4}, {.id = "3", .goal = 20}});
    OpenRewards();

    EXPECT_EQ(ShownIds(), (Ids{"3", "2", "1"})) << "The server's last row comes first.";
    EXPECT_EQ(Row("2").Y() - Row("3").Y(), 125) << "Rows of 120, 5 apart.";
    EXPECT_EQ(PageShown(), "no pager") << "Three fit one page.";
    EXPECT_EQ(Row("3").Child("nameHolder").Field("tf").Text(), "Win 20 cat fights");

    EXPECT_EQ(Progress("1"), "5/5") << "Past the goal shows the goal.";
    EXPECT_TRUE(IsLit(ClaimOf("1")));
    EXPECT_EQ(Progress("2"), "4/5");
    EXPECT_TRUE(IsDimmed(ClaimOf("2")));
    EXPECT_EQ(Progress("3"), "0/20");
    EXPECT_TRUE(IsDimmed(ClaimOf("3")));
    // One finished task among three is enough to light Claim all.
    EXPECT_TRUE(IsLit(ClaimAll()));

    const Rect claim = ClaimOf("1").BoundsIn(Row("1"));
    EXPECT_EQ(claim.Right(), 445);
    // The button ends 5 above the lower edge of a row 120 high.
    EXPECT_EQ(claim.Bottom(), 115);

    ClickOn("helpBtn");
    EXPECT_TRUE(Shows("\"The jobs of the day.\""));
    EXPECT_EQ(Sounds(), "HelpButtonClick");
}

TEST_F(DailyRewardsWindowTest, ATaskHasOneBoxForEachCurrencyThatItPaysAndNineDigitsFitTheirBox)
{
    // Goldfish defaults to 10, so task 3 sets it to 0 to be left with cash alone; cash and
    // purrweed default to 0 and need no mention.
    SetTasks({{.id = "1", .goldfish = 60},
              {.id = "2", .cash = 123456789, .purrweed = 987654321, .goldfish = 555555555},
              {.id = "3", .cash = 250, .goldfish = 0}});
    OpenRewards();
    Shot("dailies-nine-digits");

    const struct
    {
        std::string id;
        Ids icons;
        Ids amounts;
    } cases[] = {
        {"1", {"GoldFish"}, {"60"}},
        {"2", {"CashBag", "Purrweed", "GoldFish"}, {"123456789", "987654321", "555555555"}},
        {"3", {"CashBag"}, {"250"}},
    };
    for (const auto& each : cases) {
        const std::vector<PayBox> boxes = PayBoxes(Row(each.id));
        // An assertion, since the loop uses the same index for the expected icons and amounts.
        ASSERT_EQ(boxes.size(), each.icons.size()) << each.id;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const PayBox& box = boxes[i];
            EXPECT_EQ(box.icon, each.icons[i]) << each.id;
            EXPECT_EQ(box.amount, each.amounts[i]) << each.id;
            // Boxes are 60 wide with gaps of 5, so they start at 5, 70 and 135. A currency that
            // pays nothing takes no place: task 3 has its cash in the first.
            EXPECT_EQ(box.box, (Rect{5 + 65.0 * static_cast<double>(i), 65, 60, 50}))
                << each.id << " along the lower edge, 5 apart";
            EXPECT_LE(box.textWidth, 60) << each.id << " " << box.amount;
            // The icon is centred in the box of 60 by 50, at 30 and 25. Centres come from scaled
            // sizes, so they are compared with a tolerance for rounding.
            EXPECT_DOUBLE_EQ(box.picture.x + box.picture.width / 2, box.box.x + 30) << each.id;
            EXPECT_DOUBLE_EQ(box.picture.y + box.picture.height / 2, box.box.y + 25) << each.id;
            EXPECT_LE(box.picture.height, 40) << each.id;
        }
    }
}

TEST_F(DailyRewardsWindowTest, FourTasksTakeTwoPagesAndAClaimBuildsTheListAgainOnPageOne)
{
    // In reverse order, three to a page, these show as 4, 3, 2 and then 1. The only finished task
    // is therefore on page two, and its claim can show that the list goes back to page one.
    SetTasks({{.id = "1", .progress = 5}, {.id = "2"}, {.id = "3"}, {.id = "4"}});
    OpenRewards();
    EXPECT_EQ(PageShown(), "1 of 2");
    EXPECT_EQ(ShownIds(), (Ids{"4", "3", "2"}));

    ClickOn("prevPage");
    EXPECT_EQ(PageShown(), "1 of 2");
    EXPECT_EQ(ShownIds(), (Ids{"4", "3", "2"}));
    ClickOn("nextPage");
    EXPECT_EQ(PageShown(), "2 of 2");
    EXPECT_EQ(ShownIds(), (Ids{"1"}));
    ClickOn("nextPage");
    EXPECT_EQ(PageShown(), "2 of 2");
    EXPECT_EQ(Sounds(), "PagingBtnClick PagingBtnClick PagingBtnClick") << "Also where the page stays.";
    Shot("dailies-page-2");

    ClickClaimOf("1");
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Sent("ClaimDailyReward.php"), (Record{{"id", "100001"}, {"rewardId", "1"}, {"token", "tok"}}));
    // Four tasks again, 2 to 5, so the pager stays and page one starts with the new task 5.
    Answer("ClaimDailyReward.php", R"({"DailyRewards": )" +
                                       BlockJson({{.id = "2", .progress = 5}, {.id = "3"}, {.id = "4"}, {.id = "5"}}) +
                                       R"(, "AccountStats": )" + StatsBlock({{"goldFish", 60}}) + "}");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 60U);
    EXPECT_EQ(PageShown(), "1 of 2");
    EXPECT_EQ(ShownIds(), (Ids{"5", "4", "3"}));

    // Down to three, the pager goes.
    ClickOn("nextPage");
    ClickClaimOf("2");
    // This reply has no `AccountStats`; the list is taken from it all the same.
    Answer("ClaimDailyReward.php", R"({"DailyRewards": )" + BlockJson({{.id = "3"}, {.id = "4"}, {.id = "5"}}) + "}");
    EXPECT_EQ(PageShown(), "no pager");
    EXPECT_EQ(ShownIds(), (Ids{"5", "4", "3"}));
}

TEST_F(DailyRewardsWindowTest, ClaimAllIsLiveThenPressedThenDimmedAndTheMarkGoesOnlyWithTheLastClaim)
{
    HearRemoveExclamation();
    // Two finished tasks, so that the first single claim below still leaves one to claim.
    SetTasks({{.id = "1", .progress = 5}, {.id = "2", .progress = 5}, {.id = "3"}});
    OpenRewards();
    ASSERT_TRUE(IsLit(ClaimAll()));
    ClickOn("claimAllBtn");
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_TRUE(IsLoading());
    // Unlike a single claim, this request carries no `rewardId`.
    EXPECT_EQ(Sent("ClaimAllDailyRewards.php"), (Record{{"id", "100001"}, {"token", "tok"}}));

    // A failure leaves all as it was, but for Claim all, which stays pressed: lit, and deaf.
    Refuse("ClaimAllDailyRewards.php");
    EXPECT_FALSE(IsLoading());
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("DailiyRewardsManager.Rewards_Failed: ")) << reports[0];
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(ShownIds(), (Ids{"3", "2", "1"}));
    EXPECT_TRUE(IsLit(ClaimOf("1")));
    // Checked piece by piece because `IsLit` would fail here: the look is that of a live button,
    // but it no longer takes the pointer.
    EXPECT_EQ(ClaimAll().Alpha(), 1);
    EXPECT_FALSE(ClaimAll().Filters().empty());
    ClickOn("claimAllBtn");
    EXPECT_FALSE(IsOpen("ClaimAllDailyRewards.php"));
    EXPECT_EQ(Sounds(), "");

    // One claim that leaves another to claim says nothing; the last one tells the left bar.
    ClickClaimOf("1");
    Answer("ClaimDailyReward.php", R"({"DailyRewards": )" + BlockJson({{.id = "2", .progress = 5}, {.id = "3"}}) + "}");
    EXPECT_EQ(Trail(), "");
    // Only "not dimmed" can be asked, as the button is still pressed from the failed attempt.
    EXPECT_FALSE(IsDimmed(ClaimAll()));
    ClickClaimOf("2");
    Answer("ClaimDailyReward.php", R"({"DailyRewards": )" + BlockJson({{.id = "3"}}) + "}");
    EXPECT_EQ(Trail(), "removed");
    EXPECT_TRUE(IsDimmed(ClaimAll()));
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CollectShiny CollectShiny CloseButtonClick");

    // A new window has it live again, and a reply that leaves nothing dims it.
    SetTasks({{.id = "7", .progress = 5}});
    OpenRewards();
    ClickOn("claimAllBtn");
    Answer("ClaimAllDailyRewards.php", ClaimAllDone());
    EXPECT_EQ(Trail(), "removed");
    EXPECT_TRUE(IsDimmed(ClaimAll()));
    EXPECT_THAT(ShownIds(), IsEmpty());
    EXPECT_EQ(PageShown(), "no pager");
    // Only the rewards window is left, so the loading window has closed as well.
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U);
}

TEST_F(DailyRewardsWindowTest, WithNothingToClaimClaimAllIsDimmedFromTheStart)
{
    // An empty list and a task at 4 of 5 both leave nothing to claim.
    for (const std::vector<Task>& tasks : {std::vector<Task>{}, std::vector<Task>{{.id = "1", .progress = 4}}}) {
        SetTasks(tasks);
        OpenRewards();
        EXPECT_TRUE(IsDimmed(ClaimAll())) << tasks.size();
        ClickOn("claimAllBtn");
        // A press on the dimmed button must neither send a request nor make a sound.
        EXPECT_FALSE(IsOpen("ClaimAllDailyRewards.php")) << tasks.size();
        EXPECT_EQ(Sounds(), "");
        EXPECT_EQ(ShownIds().size(), tasks.size());
        EXPECT_EQ(PageShown(), "no pager");
        ClickOn("closeBtn");
        EXPECT_EQ(Sounds(), "CloseButtonClick");
    }
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
}

TEST_F(DailyRewardsWindowTest, AReplyAfterTheWindowHasGoneStillTakesTheMarkAndTheLoadingWindowAway)
{
    HearRemoveExclamation();
    SetTasks({{.id = "1", .progress = 5}});
    OpenRewards();
    const Weak<DailyRewardsWindow> window =
        &Cast<DailyRewardsWindow>(*Platform::StageView().Find("DailyRewardsWindow"));
    ClickClaimOf("1");
    // Takes the window away while its claim is still out, so the reply finds nobody waiting.
    WindowManager::Instance().RemoveWindow(*window);
    Host().Wait(0);
    // An assertion, because the rest proves something only if the window has really been
    // destroyed.
    ASSERT_FALSE(window);
    Answer("ClaimDailyReward.php", R"({"DailyRewards": [], "AccountStats": )" + StatsBlock({{"goldFish", 70}}) + "}");
    EXPECT_EQ(Trail(), "removed");
    EXPECT_FALSE(IsLoading());
    // Zero shows that the loading window went with the reply, although the window that started the
    // claim was gone.
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 70U);

    // Leaving the screen takes both windows; the failure that follows is only reported.
    SetTasks({{.id = "1", .progress = 5}});
    OpenRewards();
    ClickClaimOf("1");
    // The new screen removes the rewards window and the loading window together, so the refusal
    // that follows has neither left to act on.
    ShowStreet();
    Refuse("ClaimDailyReward.php");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("DailiyRewardsManager.Rewards_Failed: ")));
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
}

} // namespace

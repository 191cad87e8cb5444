#include "../Shell/TownFixture.h"
#include "CheckInView.h"

#include "engine/Helpers/MySqlDateHelper.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Windows/Window.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

constexpr Millis MINUTE = 60'000;
constexpr Millis DAY = MINUTE * 60 * 24;

struct CheckInInTownTest : TownFixture
{
    /// The windows open on the town, lowest first.
    static std::string Windows()
    {
        // Other children of the town are skipped by the cast. A later child lies above an earlier
        // one, so "RankRewardsWindow CheckInWindow" means that the check-in window is on top and
        // gets the clicks.
        std::string windows;
        for (const Ref<DisplayObject>& child : Main().Children())
            if (dynamic_cast<BosswickCom::Window*>(child.Get()))
                windows.append(windows.empty() ? "" : " ").append(child->ClassName());
        return windows;
    }

    static Date RankRewardsDate() { return AccountManager::Instance().Account()->Stats().RankRewardsDate(); }
    static std::uint32_t Goldfish() { return AccountManager::Instance().Account()->Stats().Currency().GoldFish(); }

    /// How `CheckInView::Days` shows a marked day.
    static std::string Marked(std::uint32_t day) { return std::string("[").append(std::to_string(day)).append("]"); }

    static std::string Shown(std::string_view target)
    {
        return Cast<TextField>(*Platform::StageView().Find(target)).Text();
    }

    /// The player comes back to the game on the stand-in's next day.
    void ComeBackTomorrow()
    {
        // The clock has to move before the new run starts, and the run has to start before the
        // town is built, or the windows would still go by the old day. The last call drops the
        // sounds so far, so that the next check hears only its own clicks.
        AdvanceStandIn(DAY);
        StartAgain();
        ShowMain();
        Host().Wait(500);
        Sounds();
    }

    /// Check In, in the window on top, and its reply.
    void CheckIn()
    {
        ClickOn("checkInBtn");
        // No time needs to pass for the reply: a wait of zero is enough to have it handled.
        Host().Wait(0);
        EXPECT_THAT(TakePaths(), Contains(EndsWith("/CheckIn.php")));
        EXPECT_EQ(Sounds(), "ButtonClick");
    }

    /// Claims the rank reward, once the check-in window on top of it has closed.
    void ClaimRankReward()
    {
        // The first click closes the check-in window, which uncovers the claim button of the one
        // below. Claiming plays the closing sound as well, hence the two equal sounds.
        ClickOn("closeBtn");
        ClickOn("claimBtn");
        Host().Wait(0);
        EXPECT_THAT(TakePaths(), Contains(EndsWith("/ClaimRankReward.php")));
        EXPECT_EQ(Sounds(), "CloseButtonClick CloseButtonClick");
    }
};

// Five check-ins on five days in a row reach the rewards for 2 and for 5 days. The rank reward is
// claimed on the second, third and fourth day, and left open on the fifth.
TEST_F(CheckInInTownTest, DayByDayTheCheckInsEarnTheirRewardAndTheRankRewardComesWhenDue)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    ShowMain();
    Host().Wait(500);
    Sounds();
    EXPECT_EQ(Windows(), "CheckInWindow") << "A new player's rank reward is not due yet.";
    const std::uint32_t today = ServerTimeManager::Instance().CurrentDay();
    // The check-ins run from today to today + 4 and have to fall in one month. With today as the
    // 7th, the month must reach the 11th.
    ASSERT_GE(ServerTimeManager::Instance().DaysInMonth(), today + 4);
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: 100 | 5 Days: 250 | 10 Days: 500 | 20 Days: 1200");

    CheckIn();
    EXPECT_THAT(CheckInView::Days(), testing::HasSubstr(Marked(today)));
    // A second click on the same day gives the notice and sends no request. The two closing clicks
    // below take away the notice first, then the check-in window.
    ClickOn("checkInBtn");
    EXPECT_TRUE(Shows("\"You've checked in today already. Come back tomorrow.\""));
    EXPECT_THAT(TakePaths(), Not(Contains(EndsWith("/CheckIn.php"))));
    ClickOn("closeBtn");
    ClickOn("closeBtn");
    EXPECT_EQ(Windows(), "");

    // The next day the rank reward is due too, and waits under the check-in window.
    ComeBackTomorrow();
    EXPECT_EQ(Windows(), "RankRewardsWindow CheckInWindow");
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: 100 | 5 Days: 250 | 10 Days: 500 | 20 Days: 1200");
    CheckIn();
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: 100 Claim | 5 Days: 250 | 10 Days: 500 | 20 Days: 1200");
    // The balance is read just before the claim, so the check covers this payment alone, whatever
    // the account held before.
    std::uint32_t goldfish = Goldfish();
    ClickOn("ButtonTextfield");
    Host().Wait(0);
    EXPECT_THAT(TakePaths(), Contains(EndsWith("/ClaimCheckInReward.php")));
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_EQ(Goldfish(), goldfish + 100);
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: done | 5 Days: 250 | 10 Days: 500 | 20 Days: 1200");

    ClickOn("closeBtn");
    EXPECT_EQ(Shown("yourRankTf"), "Your rank");
    Shot("rank-rewards-window");
    // The amount has to be read while the window is open, as the claim closes it. It is compared
    // with what the account gains, so the test needs no fixed figure.
    const auto tribute = static_cast<std::uint32_t>(std::stoul(Shown("goldfishAmt")));
    EXPECT_GT(tribute, 0U);
    goldfish = Goldfish();
    ClickOn("claimBtn");
    Host().Wait(0);
    EXPECT_THAT(TakePaths(), Contains(EndsWith("/ClaimRankReward.php")));
    EXPECT_EQ(Sounds(), "CloseButtonClick CloseButtonClick");
    EXPECT_EQ(Windows(), "");
    EXPECT_EQ(Goldfish(), goldfish + tribute);

    // Neither comes back at the next entry, and the server has kept what was paid.
    ShowMain();
    EXPECT_EQ(Windows(), "");
    // This balance already holds both payments. Finding it unchanged after a new start shows that
    // they were kept by the server and not just by the run.
    goldfish = Goldfish();
    StartAgain();
    EXPECT_EQ(Goldfish(), goldfish);

    // Three days more reach the second reward.
    for (int day = 3; day <= 5; ++day) {
        ComeBackTomorrow();
        ASSERT_EQ(Windows(), "RankRewardsWindow CheckInWindow") << day;
        CheckIn();
        // On the fifth day the claim is left out, because it would first close the check-in
        // window, whose row and calendar are read after the loop.
        if (day < 5)
            ClaimRankReward();
    }
    EXPECT_EQ(CheckInView::RewardsRow(), "2 Days: done | 5 Days: 250 Claim | 10 Days: 500 | 20 Days: 1200");
    const std::string days = CheckInView::Days();
    // The marks are looked for one by one, since the day on which the run starts is not fixed. A
    // start on the 7th expects [7] to [11].
    for (std::uint32_t day = today; day < today + 5; ++day)
        EXPECT_THAT(days, testing::HasSubstr(Marked(day))) << day;
    Shot("check-in-window");
    EXPECT_THAT(TakeStandInLog(), IsEmpty());
}

// Checks the edge to the millisecond: at the due time itself no window opens, and one millisecond
// later it does.
TEST_F(CheckInInTownTest, TheRankRewardIsDueOnlyOnceTheServersTimeIsPastItsDate)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    // With today's check-in done, the check-in window stays away and the list of windows tells of
    // the rank reward alone.
    CheckInToday();
    // The account's dates are whole seconds.
    const Date due(RankRewardsDate().Time() - 29 * MINUTE);
    // Moving the date by whole minutes loses nothing in the timestamp, which holds seconds. The
    // wait that follows then ends exactly on the due time, and the assertion stops the test if it
    // does not.
    ChangeStats({{"rank_rewards_time", MySqlDateHelper::ConvertDateToMySQLTimestamp(due)}});
    Host().Wait(due.Time() - ServerTimeManager::Instance().CurrDate().Time());
    ASSERT_EQ(ServerTimeManager::Instance().CurrDate(), due);
    ShowMain();
    EXPECT_EQ(Windows(), "");
    Host().Wait(1);
    ShowMain();
    EXPECT_EQ(Windows(), "RankRewardsWindow");
}

TEST_F(CheckInInTownTest, ARankClaimStillOutWhenTheTownGoesStillPays)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    CheckInToday();
    // By 31 minutes after the start the rank reward is due, so the new run opens its window.
    AdvanceStandIn(31 * MINUTE);
    StartAgain();
    ShowMain();
    // The harvest that fell due meanwhile is paid first, so that its reply cannot cross the claim's.
    Host().Wait(500);
    ASSERT_EQ(Windows(), "RankRewardsWindow");
    const auto tribute = static_cast<std::uint32_t>(std::stoul(Shown("goldfishAmt")));
    const std::uint32_t goldfish = Goldfish();
    // A weak reference does not keep the town alive, so it can show that the town which sent the
    // claim is gone by the time the payment is checked.
    const Weak<GamePlayingScreen> town = &Main();
    ClickOn("claimBtn");
    // The new town is built before the wait lets the reply in. The claim is thus still open when
    // the old town and its window go.
    ShowMain();
    Host().Wait(0);
    EXPECT_FALSE(town);
    EXPECT_EQ(Goldfish(), goldfish + tribute);
    EXPECT_EQ(Windows(), "RankRewardsWindow") << "The new town was built while the reward was still due.";
    EXPECT_THAT(TakeStandInLog(), IsEmpty());
}

TEST_F(CheckInInTownTest, NineDigitsFitBothWindowsInTheGamesOwnTexts)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    AdvanceStandIn(31 * MINUTE);
    StartAgain();
    // The range of ranks ends at the largest 32-bit unsigned number, so the rank of 123456789 set
    // below falls within it. Reward, rank and check-in rewards are all in place before ShowMain
    // builds the windows that show them.
    RankRewardsManager::Instance().AddReward(Record{{"id", 9},
                                                    {"name_id", "StrayText"},
                                                    {"min_rank", 1},
                                                    {"max_rank", 4294967295},
                                                    {"purrweedAmt", 123456789},
                                                    {"goldFishAmt", 987654321}});
    ChangeStats({{"rank", 123456789}});
    // One reward for each state of a cell: 0 days is reached without a check-in and can be
    // claimed, 123456789 days is out of reach, and the third is claimed already, though its one
    // day was not reached.
    CheckInManager::Instance().ResetCheckInRewards(Value(List{
        Record{{"id", 1}, {"days", 0}, {"goldfish", 987654321}, {"claimed", 0}},
        Record{{"id", 2}, {"days", 123456789}, {"goldfish", 123456789}, {"claimed", 0}},
        Record{{"id", 3}, {"days", 1}, {"goldfish", 5}, {"claimed", 1}},
    }));
    ShowMain();
    Host().Wait(500);
    ASSERT_EQ(Windows(), "RankRewardsWindow CheckInWindow");
    EXPECT_EQ(Shown("rankTf"), "123456789");
    EXPECT_EQ(Shown("purrweedAmt"), "123456789");
    EXPECT_EQ(Shown("goldfishAmt"), "987654321");
    EXPECT_EQ(CheckInView::RewardsRow(), "0 Days: 987654321 Claim | 123456789 Days: 123456789 | 1 Days: done");
    // Each text has to fit its field, and each field has to lie within the cell's width of 75, so
    // that long numbers neither get cut off nor run into the next cell.
    for (const Ref<DisplayObject>& cell : CheckInView::Rewards().Children())
        for (const Ref<DisplayObject>& part : Cast<Sprite>(*cell).Children())
            if (const auto* field = dynamic_cast<const TextField*>(part.Get())) {
                EXPECT_LE(field->TextWidth(), field->Width()) << field->Text();
                EXPECT_GE(field->Bounds().x, 0) << field->Text();
                EXPECT_LE(field->Bounds().Right(), 75) << field->Text();
            }
    Shot("check-in-nine-digits");

    // Closing the check-in window uncovers the rank reward window for its own shot.
    ClickOn("closeBtn");
    for (const std::string_view name : {"rankTf", "purrweedAmt", "goldfishAmt"}) {
        const auto& field = Cast<TextField>(*Platform::StageView().Find(name));
        EXPECT_LE(field.TextWidth(), field.Width()) << name;
    }
    Shot("rank-rewards-nine-digits");
}

} // namespace

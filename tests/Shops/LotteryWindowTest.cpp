/*
 * Checks the lottery window on canned replies: what it shows when opened, how many tickets it
 * offers, and what a reply, a failure or an early close does to texts and account. `BuyTickets`
 * leaves a request for `LotteryEntry.php` open until the test settles it with `Answer` or
 * `Refuse`. Account, lottery and daily rewards live in shared managers, so they outlast the
 * window, and a later entry is worked out from what the last good reply left there.
 */
#include "ShopsFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/LotteryManager.h"
#include "game/Windows/LotteryWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct LotteryWindowTest : ShopsFixture
{
    // Hands the window back so that a test can take that very one off again. Tests that drop the
    // result still have it open, as the window manager holds it.
    Ref<LotteryWindow> OpenLottery()
    {
        auto window = New<LotteryWindow>();
        WindowManager::Instance().CreateWindow(*window);
        Host().Wait(500);
        return window;
    }

    /// Buys as many tickets as the quantity window offers.
    void BuyTickets()
    {
        // The cash has to pay for at least one ticket, or a notice of the shortage comes up in
        // place of the quantity window. The request is still unanswered when this returns.
        ClickOn("enterLottoBtn");
        ClickOn("confirmBtn");
    }

    static double Cash() { return AccountManager::Instance().Account()->Stats().Currency().Cash(); }
};

TEST_F(LotteryWindowTest, AnEntryRewritesTheWinnerTheEntriesAndTheJackpotOnly)
{
    LoadAccount({{"cash", 1050}});
    OpenLottery();
    EXPECT_EQ(Shown("drawingDateTF"), "Next draw: 14 Mar at 20:00");
    EXPECT_EQ(Shown("pastWinnerTF"), "Last winner: Whiskers");
    EXPECT_EQ(Shown("jackpotAmtTF"), "150000");
    EXPECT_EQ(Shown("totalEntries"), "Tickets sold: 340");
    EXPECT_EQ(Shown("entryFeeAmtTf"), "100");

    ClickOn("enterLottoBtn");
    EXPECT_EQ(Sounds(), "") << "Enter makes no sound of its own.";
    EXPECT_EQ(Shown("qtyInputTf"), "10") << "As many as 1050 cash pays for at 100 each.";
    ClickOn("confirmBtn");
    EXPECT_EQ(OpenWindows(), 1U) << "No loading window over the lottery.";
    EXPECT_EQ(Sent("LotteryEntry.php"), (Record{{"id", "100001"}, {"token", "tok"}, {"quantity", "10"}}));

    // All five fields differ from the row on show, so a text that stays the same was surely not
    // rewritten.
    const Record drawn = LotteryRow({{"jackpotAmt", 151000},
                                     {"pastWinner", "Mittens"},
                                     {"totalEntries", 350},
                                     {"drawDate", "21 Mar at 20:00"},
                                     {"entryFee", 200}});
    const std::string rewards = R"([{"id": "4", "name_id": "Task", "type": "Lottery", "completeAmt": 5,
                                      "accountAmount": 10}])";
    // The cash of 50 is what 1050 leaves after 10 tickets at 100 each.
    Answer("LotteryEntry.php", R"({"AccountStats": )" + StatsBlock({{"cash", 50}}) + R"(, "LotteryInfo": )" +
                                   Json::Write(List{drawn}) + R"(, "DailyRewards": )" + rewards + "}");
    EXPECT_EQ(Cash(), 50);
    // The manager has the new fee of 200 while the open window goes on showing 100, so its text is
    // no measure of the fee in force.
    EXPECT_EQ(LotteryManager::Instance().LotteryInfo()->EntryFee(), 200U);
    ASSERT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 1U);
    EXPECT_EQ(Shown("pastWinnerTF"), "Last winner: Mittens");
    EXPECT_EQ(Shown("totalEntries"), "Tickets sold: 350");
    EXPECT_EQ(Shown("jackpotAmtTF"), "151000");
    EXPECT_EQ(Shown("drawingDateTF"), "Next draw: 14 Mar at 20:00") << "As built.";
    EXPECT_EQ(Shown("entryFeeAmtTf"), "100") << "As built.";
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(LotteryWindowTest, TheQuantityWindowOffersWhatTheCashPaysFor)
{
    // The offer is the cash divided by the fee, in whole tickets: 1050 by 100 gives 10, and 99 by
    // 100 gives none. A fee of 0 is a case of its own with a fixed offer of 99, and 5e12 at 1 each
    // stops at the largest 32-bit number instead of wrapping round.
    const struct
    {
        double cash;
        int fee;
        std::string offered; ///< Empty where the cash does not pay for one ticket.
    } cases[] = {
        {1050, 100, "10"},       {100, 100, "1"}, {99, 100, ""}, {0, 0, "99"}, // Free tickets: no division by 0.
        {5e12, 1, "4294967295"},                                               // The largest that 32 bits hold.
    };
    for (const auto& [cash, fee, offered] : cases) {
        LoadAccount({{"cash", cash}});
        SetLottery({{"entryFee", fee}});
        const auto lottery = OpenLottery();
        ClickOn("enterLottoBtn");
        if (offered.empty())
            EXPECT_TRUE(Shows("\"Short of cash.\"")) << cash;
        else
            EXPECT_EQ(Shown("qtyInputTf"), offered) << cash << " for " << fee;
        ClickOn("closeBtn");
        // `closeBtn` took off only the window on top, be it the quantity or the notice. The
        // lottery goes by its reference, so that the next case starts with no window open.
        WindowManager::Instance().RemoveWindow(*lottery);
        ASSERT_EQ(OpenWindows(), 0U);
        EXPECT_FALSE(IsOpen("LotteryEntry.php"));
    }
}

TEST_F(LotteryWindowTest, AFailedEntryIsReportedAndKeepsTheTextsWhileALateReplyStillCounts)
{
    const auto lottery = OpenLottery();
    BuyTickets();
    Refuse("LotteryEntry.php");
    // Taking the reports empties the list, so the next check sees only those of the next entry.
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("LotteryWindow.Entry_Failed: error occured with ")) << reports[0];
    EXPECT_EQ(Shown("pastWinnerTF"), "Last winner: Whiskers");

    // A block that cannot be read fails the same way, and the others are not applied either.
    const double cash = Cash();
    BuyTickets();
    // The statistics in this reply can be read and would set the cash to 5. That the cash stays as
    // it was shows that the lottery block is read before the statistics are applied.
    Answer("LotteryEntry.php", R"({"AccountStats": )" + StatsBlock({{"cash", 5}}) + R"(, "LotteryInfo": []})");
    EXPECT_THAT(TakeReports(),
                ElementsAre("LotteryWindow.Entry_Failed: WebRequestJsonResponse ERROR: LotteryInfo has no row."));
    EXPECT_EQ(Shown("totalEntries"), "Tickets sold: 340");
    EXPECT_EQ(Cash(), cash);

    // The window may close before the reply.
    BuyTickets();
    ClickOn("closeBtn");
    EXPECT_EQ(OpenWindows(), 0U);
    // The account belongs to the manager and not to the window, so the cash of 5 arrives though
    // there is no window left to show it.
    Answer("LotteryEntry.php", R"({"AccountStats": )" + StatsBlock({{"cash", 5}}) + "}");
    EXPECT_EQ(Cash(), 5);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(LotteryWindowTest, EnterWaitsForTheAnswerToTheEntryThatIsOut)
{
    // A second entry would be paid from the cash that the first has already spent.
    LoadAccount({{"cash", 1050}});
    OpenLottery();
    BuyTickets();
    // With the first entry unanswered, this press opens no quantity window and the lottery stays
    // the only one.
    ClickOn("enterLottoBtn");
    EXPECT_EQ(OpenWindows(), 1U);
    Answer("LotteryEntry.php", R"({"AccountStats": )" + StatsBlock({{"cash", 250}}) + "}");
    ClickOn("enterLottoBtn");
    // 250 cash at 100 each pays for 2, so the offer comes from the cash in the reply and no longer
    // from the 1050.
    EXPECT_EQ(Shown("qtyInputTf"), "2");
    ClickOn("confirmBtn");
    Refuse("LotteryEntry.php");
    // Drops the report of the refusal, whose text the test before this one checks.
    TakeReports();
    // A failed entry spent nothing.
    ClickOn("enterLottoBtn");
    // Enter is free again after a failure just as after a reply, and the cash is still 250.
    EXPECT_EQ(Shown("qtyInputTf"), "2");
}

} // namespace

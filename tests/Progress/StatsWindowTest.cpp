/*
 * Drives the statistics window through clicks, holds and server replies, and compares what the
 * stage shows with expected text. A test loads an account with a number of free points, opens the
 * window and presses its buttons. Points moved this way stay pending in the window until a save
 * sends them, and the reply or its failure decides which amounts show next. The account is loaded
 * before the window opens because the amounts and buttons come from it.
 */
#include "ProgressFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/UI/CharacterUI.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/StatsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;

/// One frame of the stage.
constexpr Millis FRAME = 1000 / 60 + 1;

struct StatsWindowTest : ProgressFixture
{
    /// Health 100, stamina 30, attack 14.5, defense 96, and so many free points.
    Ref<StatsWindow> OpenWith(std::uint32_t freePoints)
    {
        // The free points must be in the account before the window opens, since its first amounts
        // and plus buttons depend on them.
        LoadAccount({{"unallocatedStats", freePoints}});
        auto window = Open<StatsWindow>();
        Host().Wait(500);
        return window;
    }

    // Joins the five amounts in a fixed order, so one comparison covers them together: with three
    // free points it gives "100 30 14.5 96 free 3".
    static std::string Amounts()
    {
        return Shown("healthAmountTF") + " " + Shown("staminaAmountTF") + " " + Shown("attackAmountTF") + " " +
               Shown("defenseAmountTF") + " free " + Shown("skillPointAmountTF");
    }
    /// The plus and minus buttons that show, in the order of the lines.
    static std::string Buttons()
    {
        // Button names are put together from line and sign, such as healthPlusBtn. Plus comes
        // before minus within a line, so a defense line showing both adds "defensePlus
        // defenseMinus".
        std::string shown;
        for (const char* stat : {"health", "stamina", "attack", "defense"})
            for (const char* sign : {"Plus", "Minus"})
                if (IsShown(std::string(stat) + sign + "Btn"))
                    shown += std::string(shown.empty() ? "" : " ") + stat + sign;
        return shown;
    }
    void Hold(std::string_view button, Millis span)
    {
        // The point is taken before the press, so the release lands on the same spot even when the
        // button has hidden in the meantime.
        const Point at = Platform::StageView().Aim(button);
        Host().Press(at);
        Host().Wait(span);
        Host().Release(at);
    }
};

TEST_F(StatsWindowTest, ClicksMovePointsAndSaveSendsThePointsPending)
{
    OpenWith(3);
    Shot("stats-window");
    EXPECT_EQ(Amounts(), "100 30 14.5 96 free 3");
    EXPECT_EQ(Buttons(), "healthPlus staminaPlus attackPlus defensePlus");
    // A point is worth 10 health, so three clicks take 100 to 130 and use up the free points. With
    // none left the plus buttons hide, and health alone has something to take back.
    for (int click = 0; click < 3; ++click)
        ClickOn("healthPlusBtn");
    EXPECT_EQ(Sounds(), "PagingBtnClick PagingBtnClick PagingBtnClick");
    EXPECT_EQ(Amounts(), "130 30 14.5 96 free 0");
    EXPECT_EQ(Buttons(), "healthMinus");
    Shot("stats-window-pending");

    ClickOn("saveSettingBtn");
    // Reading the sounds also empties their list, so this sees the save's click without the three
    // paging clicks before it.
    EXPECT_EQ(Sounds(), "ButtonClick");
    // The request carries points and not amounts: 30 more health goes out as "hp":"3".
    EXPECT_EQ(Json::Write(Sent("AllocateStats.php")),
              R"({"id":"100001","hp":"3","sta":"0","attack":"0","defense":"0","token":"tok"})");
    EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow", "LoadingWindow"));
    // The reply makes 130 the account's own health. Nothing is pending any more, so the minus
    // button goes too.
    Answer("AllocateStats.php",
           R"({"AccountStats": )" + StatsBlock({{"maxHealth", 130}, {"unallocatedStats", 0}}) + "}");
    EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow"));
    EXPECT_EQ(Amounts(), "130 30 14.5 96 free 0");
    EXPECT_EQ(Buttons(), "");
    ClickOn("saveSettingBtn");
    EXPECT_FALSE(IsOpen("AllocateStats.php")) << "Nothing pending, nothing sent.";
}

TEST_F(StatsWindowTest, AHeldButtonRepeatsEachFrameAfterASecondAndOnceMoreOnRelease)
{
    OpenWith(40);
    // A hold of exactly one second does not repeat yet. The release gives the single step, from
    // 14.5 to 15.5, and leaves 39 free points.
    Hold("attackPlusBtn", 1000);
    EXPECT_EQ(Shown("attackAmountTF"), "15.5") << "Only the release steps before the second is out.";
    // The hold lasts 1000 + 10 * 17 = 1170 ms. The range of 10 to 12 points leaves room for the
    // step on release and for one frame more or less.
    Hold("attackPlusBtn", 1000 + 10 * FRAME);
    const int held = std::stoi(Shown("skillPointAmountTF"));
    EXPECT_GE(39 - held, 10);
    EXPECT_LE(39 - held, 12);
    Sounds();

    // Until no point is free: the plus buttons hide, and the release adds nothing.
    Hold("staminaPlusBtn", 1000 + 60 * FRAME);
    EXPECT_EQ(Shown("skillPointAmountTF"), "0");
    EXPECT_EQ(Buttons(), "staminaMinus attackMinus");

    // Leaving the button ends the hold without a step.
    const Point at = Platform::StageView().Aim("attackMinusBtn");
    // No release follows. Two seconds are twice the delay before repeats, so a hold that was still
    // running would have handed attack points back and raised the free points above 0.
    Host().Press(at);
    Host().Hover({at.x + 200, at.y + 200});
    Host().Wait(2000);
    EXPECT_EQ(Shown("skillPointAmountTF"), "0");
}

TEST_F(StatsWindowTest, MinusStepsNeverTakeAStatBelowWhatTheAccountHas)
{
    OpenWith(2);
    ClickOn("healthPlusBtn");
    ClickOn("defensePlusBtn");
    EXPECT_EQ(Buttons(), "healthMinus defenseMinus");
    // Both points were spent, so this hands one back: health returns to 100, defense keeps its 97,
    // and one point is free.
    ClickOn("healthMinusBtn");
    EXPECT_EQ(Amounts(), "100 30 14.5 97 free 1");
    EXPECT_EQ(Buttons(), "healthPlus staminaPlus attackPlus defensePlus defenseMinus")
        << "The plus buttons are back, and the health minus hides once health is back.";

    // Held until it hides, and released where it stood.
    ClickOn("healthPlusBtn");
    // One pending point gives the hold a single step to take. The later frames and the release
    // must not push health below 100 or the free points above 1.
    Hold("healthMinusBtn", 1000 + 5 * FRAME);
    EXPECT_EQ(Amounts(), "100 30 14.5 97 free 1");
    ClickOn("defenseMinusBtn");
    EXPECT_EQ(Amounts(), "100 30 14.5 96 free 2");
    EXPECT_EQ(Buttons(), "healthPlus staminaPlus attackPlus defensePlus");
}

TEST_F(StatsWindowTest, ResetCostsFiveHundredGoldfish)
{
    // One goldfish short of the price and exactly the price: 499 brings the notice, 500 the
    // question to confirm.
    for (const int goldfish : {499, 500}) {
        SCOPED_TRACE(goldfish);
        LoadAccount({{"goldFish", goldfish}, {"unallocatedStats", 0}});
        Open<StatsWindow>();
        Host().Wait(500);
        EXPECT_EQ(Shown("costTF"), "500");
        ClickOn("resetBtn");
        EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow", goldfish < 500 ? "NoticeWindow" : "ConfirmWindow"));
        if (goldfish < 500) {
            // Two windows are open, the notice and the statistics, so closing takes two clicks.
            // The next pass expects a stage without them.
            ClickOn("closeBtn");
            ClickOn("closeBtn");
            Sounds();
            continue;
        }
        Host().Wait(500);
        ClickOn("confirmBtn");
        EXPECT_EQ(Json::Write(Sent("ResetStats.php")), R"({"id":"100001","token":"tok"})");
        // The amounts after a reset come from the reply: attack shows the 3 sent here.
        Answer("ResetStats.php", R"({"AccountStats": )" + StatsBlock({{"unallocatedStats", 0}, {"attack", 3}}) + "}");
        EXPECT_EQ(Amounts(), "100 30 3 96 free 0");
        EXPECT_EQ(Buttons(), "") << "No point is free after this reset.";
    }
}

TEST_F(StatsWindowTest, AFailedSaveShowsTheAccountAgainAndALateReplyStillApplies)
{
    OpenWith(3);
    ClickOn("staminaPlusBtn");
    ClickOn("saveSettingBtn");
    // A refused save drops the pending point: stamina is back at 30 and the point is free again.
    Refuse("AllocateStats.php");
    EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow"));
    EXPECT_EQ(Amounts(), "100 30 14.5 96 free 3");
    EXPECT_EQ(Buttons(), "healthPlus staminaPlus attackPlus defensePlus");
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("error occured with ")) << "The failure alone, without a label.";

    ClickOn("staminaPlusBtn");
    ClickOn("saveSettingBtn");
    // Runs at most once, as the step clears the pointer; it removes the window while its save is
    // still out. The reply below must then reach the account without a window to show it.
    for (DisplayObject* window = Find("StatsWindow"); window; window = nullptr)
        WindowManager::Instance().RemoveWindow(Cast<IWindow>(*window));
    Answer("AllocateStats.php", R"({"AccountStats": )" + StatsBlock({{"maxStamina", 31}}) + "}");
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().MaxStamina(), 31U);
    EXPECT_THAT(OpenWindows(), ElementsAre()) << "Nor is a loading window left behind.";
    Sounds();
}

TEST_F(StatsWindowTest, AReplyWithoutStatisticsShowsTheAccountAsItIsAndOneWithBadStatisticsIsReported)
{
    OpenWith(3);
    // The first reply lacks the statistics, the second wraps them in a list where an object is
    // expected. Both drop the pending point, so the second pass starts from three free points
    // again, but just the second leaves a report.
    for (const std::string& reply : {std::string("{}"), R"({"AccountStats": [)" + StatsBlock() + "]}"}) {
        ClickOn("staminaPlusBtn");
        ClickOn("saveSettingBtn");
        Answer("AllocateStats.php", reply);
        EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow")) << reply;
        EXPECT_EQ(Amounts(), "100 30 14.5 96 free 3") << reply;
        EXPECT_EQ(TakeReports().size(), reply == "{}" ? 0U : 1U) << reply;
    }
    Sounds();
}

TEST_F(StatsWindowTest, TheCharacterBoardsStatsButtonOpensIt)
{
    LoadAccount();
    const auto board = TheStage().AddChild(New<CharacterUI>());
    ClickOn("statsBtn");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow"));
    board->RemoveAll();
}

TEST_F(StatsWindowTest, DuringTheTutorialTheWindowShowsItsNoteUntilItIsDismissed)
{
    LoadAccount({{"tutorial_complete", 0}});
    Ref<StatsWindow> window = Open<StatsWindow>();
    Host().Wait(500);
    EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow", "TutorialWindow"));
    ClickOn("goBtn");
    Host().Wait(500);
    // The note's button sets this flag. The account is not loaded again before the second opening,
    // which must now come without the note.
    EXPECT_TRUE(TutorialManager::Instance().StatsComplete);
    ClickOn("closeBtn");

    window = Open<StatsWindow>();
    Host().Wait(500);
    EXPECT_THAT(OpenWindows(), ElementsAre("StatsWindow")) << "The step is done.";
}

} // namespace

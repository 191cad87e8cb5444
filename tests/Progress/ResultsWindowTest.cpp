/*
 * Plays the results window through on the simulated clock: it counts up the crop, then the cash,
 * then the experience, one level's segment at a time. Each test loads an account, opens the window
 * with the statistics to come and the gains, waits phase by phase, and reads the fields, the open
 * windows and the account. A passed level opens a level-up window that holds up the count until it
 * is closed. The account keeps its old statistics until the count has ended.
 */
#include "ProgressFixture.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Content/SellPurrweedContent.h"
#include "game/Managers/AccountManager.h"
#include "game/Windows/LevelUpWindow.h"
#include "game/Windows/ResultsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;

/// The phases take 1 s of crop, 1 s of cash, and 2 s for each level's segment of the bar.
constexpr Millis CROP = 1000;
constexpr Millis CASH = 1000;
constexpr Millis SEGMENT = 2000;

struct ResultsWindowTest : ProgressFixture
{
    // A static listener is not tied to this test's life, so the destructor takes it off again.
    // That relies on a second Hear("reset") being equal to the first.
    ResultsWindowTest() { EventManager::addStaticListener(SellPurrweedContent::RESET_WORLD, Hear("reset")); }
    ~ResultsWindowTest() override
    {
        EventManager::removeStaticListener(SellPurrweedContent::RESET_WORLD, Hear("reset"));
    }

    /// What the reply brings, as the account will be afterwards.
    static Value After(const Record& changes) { return Json::Parse(StatsBlock(changes)); }

    static std::string Experience() { return Shown("expTotalTF"); }
    // The bar must be there, as the result of Find is used unchecked. A full bar has a scale of 1.
    static double Fill() { return Find("expBar")->ScaleX(); }
    // Read from the account, not from the window, to show when the new statistics have been
    // applied.
    static std::uint32_t Level() { return AccountManager::Instance().Account()->Stats().Level(); }

    /// Once it has come down.
    void CloseLevelUp()
    {
        Host().Wait(1500);
        ClickOn("closeBtn");
        // Expects this sound alone, so the caller must have taken the LevelUpFx before.
        EXPECT_EQ(Sounds(), "CloseButtonClick");
    }
};

TEST_F(ResultsWindowTest, CountsCropThenCashThenExperienceAndAppliesTheStatisticsAtTheEnd)
{
    LoadAccount({{"level", 2}, {"experiencePoints", 50}});
    // The gain of 30 matches the step from 50 to 80. The crop is negative and both amounts have
    // nine digits, so the counters must keep the sign and show every digit.
    Open<ResultsWindow>(After({{"level", 2}, {"experiencePoints", 80}, {"cash", 123459000}}), 30, -123456789,
                        987654321);
    EXPECT_EQ(Shown("purrweedAmtTf"), "0");
    EXPECT_EQ(Experience(), "50/200");
    EXPECT_FALSE(IsShown("cashBag"));
    EXPECT_FALSE(IsShown("expMc"));
    EXPECT_FALSE(IsShown("continueBtn"));

    Host().Wait(CROP / 2);
    Shot("results-counting");
    EXPECT_LT(std::stod(Shown("purrweedAmtTf")), -61728394) << "Eased out: past half way at half time.";
    Host().Wait(CROP / 2);
    EXPECT_EQ(Shown("purrweedAmtTf"), "-123456789");
    EXPECT_TRUE(IsShown("cashBag"));
    EXPECT_EQ(Shown("cashAmtTf"), "0");
    Host().Wait(CASH);
    EXPECT_EQ(Shown("cashAmtTf"), "987654321");
    EXPECT_TRUE(IsShown("expMc"));

    // Stops 10 ms short of the end, to show that the button and the new statistics come with the
    // last moment and not earlier.
    Host().Wait(SEGMENT - 10);
    EXPECT_FALSE(IsShown("continueBtn"));
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().ExperiencePoints(), 50) << "Not yet applied.";
    Host().Wait(10);
    Shot("results-done");
    EXPECT_EQ(Experience(), "80/200");
    // 80 of the 200 that level 3 asks for.
    EXPECT_DOUBLE_EQ(Fill(), 0.4);
    EXPECT_TRUE(IsShown("continueBtn"));
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().ExperiencePoints(), 80);
    EXPECT_EQ(Trail(), "") << "No level passed, so no reset of the world.";
    EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow"));

    ClickOn("continueBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    EXPECT_THAT(OpenWindows(), ElementsAre());
    // Long enough for a change of screen to have finished, had one been started.
    Host().Wait(1000);
    EXPECT_TRUE(dynamic_cast<Screen*>(&ScreenManager::Instance().getSceneContainer().ChildAt(0)))
        << "Without a screen to change to, the screen stays.";
}

TEST_F(ResultsWindowTest, PassingLevelsOpensALevelUpWindowForEachAndWaitsForIt)
{
    struct Case
    {
        double gain;
        std::vector<std::uint32_t> levelsPassed;
        std::string endsAt;
    };
    // From 50 of level 2's 200: 150 reaches level 3 exactly, and 470 passes 3 and 4 and ends 20 into level 4.
    for (const Case& test : {Case{150, {3}, "0/300"}, Case{470, {3, 4}, "20/400"}}) {
        SCOPED_TRACE(test.gain);
        LoadAccount({{"level", 2}, {"experiencePoints", 50}});
        Open<ResultsWindow>(After({{"level", test.levelsPassed.back()}}), test.gain, 0, 0);
        // Both phases take their full time even when there is nothing to count.
        Host().Wait(CROP + CASH);
        for (const std::uint32_t level : test.levelsPassed) {
            // One segment fills the bar up to the next level. With 470, the first uses 150 and
            // leaves 320, the second uses 300 and leaves 20.
            Host().Wait(SEGMENT);
            EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow", "LevelUpWindow"));
            EXPECT_EQ(Sounds(), "LevelUpFx");
            EXPECT_EQ(Level(), 2U) << "The level-up windows see the account as it was.";
            EXPECT_EQ(Shown("healthAmountTF"), "100");
            // The bar already stands at the start of the level just reached, measured against the
            // next one: "0/300" for level 3.
            EXPECT_EQ(Experience(), "0/" + std::to_string(level * 100));
            Host().Wait(SEGMENT * 3);
            EXPECT_EQ(Experience(), "0/" + std::to_string(level * 100)) << "The count waits for the window.";
            // One picture is enough: the first of the two windows in the longer case.
            if (level == test.levelsPassed.front() && test.levelsPassed.size() > 1)
                Shot("results-level-up");
            CloseLevelUp();
        }
        EXPECT_FALSE(IsShown("continueBtn"));
        // The remainder gets a segment of its own, even when it is 0, as with a gain of 150.
        Host().Wait(SEGMENT);
        EXPECT_EQ(Experience(), test.endsAt);
        EXPECT_EQ(Level(), test.levelsPassed.back());
        EXPECT_EQ(Trail(), "reset") << "Once, at the very end.";
        EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow", "StatsWindow"));
        // The stats window lies on top, so its button is the one found and it has to go before the
        // continue button is clicked.
        ClickOn("closeBtn");
        ClickOn("continueBtn");
        // Empties the record of sounds, since the next round compares it exactly.
        Sounds();
    }
}

TEST_F(ResultsWindowTest, AtTheTopLevelShowsMaxOnBothSidesAndNeverTheLargestNumber)
{
    // Already at the top, and arriving there with 50 to spare.
    for (const auto& [level, experience] : {std::pair{5, 10}, std::pair{4, 250}}) {
        SCOPED_TRACE(level);
        // From level 4 the top is reached at 400; 250 + 200 makes 450, and the 50 left over must
        // not be shown.
        LoadAccount({{"level", level}, {"experiencePoints", experience}});
        Open<ResultsWindow>(After({{"level", 5}, {"experiencePoints", 999}}), 200, 0, 0);
        Host().Wait(CROP + CASH);
        // At the top there is no experience segment, so that case is finished as soon as the cash
        // is counted.
        if (level == 4) {
            Host().Wait(SEGMENT);
            EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow", "LevelUpWindow"));
            EXPECT_EQ(Experience(), "MAX/MAX") << "While the window for the top level is open.";
            EXPECT_EQ(Sounds(), "LevelUpFx");
            CloseLevelUp();
            Sounds();
        }
        // No wait comes before this: once the last level-up window is closed, there is no further
        // segment to count.
        EXPECT_EQ(Experience(), "MAX/MAX");
        EXPECT_EQ(Fill(), 1);
        EXPECT_TRUE(IsShown("continueBtn"));
        // The figure comes from the statistics handed in, not from the count, and is applied
        // though the field says MAX.
        EXPECT_EQ(AccountManager::Instance().Account()->Stats().ExperiencePoints(), 999) << "Applied.";
        EXPECT_EQ(Trail(), "") << "Nor a reset of the world";
        EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow")) << "nor the stats window.";
        ClickOn("continueBtn");
        Sounds();
    }
}

TEST_F(ResultsWindowTest, WithoutStatisticsTheGainsCountButNothingIsApplied)
{
    LoadAccount({{"level", 2}, {"experiencePoints", 50}});
    // An empty Value stands for the missing statistics. The gain still carries the bar from 50 to
    // 200, so the level-up window opens as usual.
    Open<ResultsWindow>(Value(), 150, 40, 7);
    Host().Wait(CROP + CASH + SEGMENT);
    EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow", "LevelUpWindow"));
    EXPECT_EQ(Sounds(), "LevelUpFx");
    CloseLevelUp();
    Host().Wait(SEGMENT);
    EXPECT_EQ(Shown("purrweedAmtTf"), "40");
    EXPECT_EQ(Shown("cashAmtTf"), "7");
    EXPECT_TRUE(IsShown("continueBtn"));
    // The window counted up to level 3, but the account stays on 2, and neither the reset nor the
    // stats window follows.
    EXPECT_EQ(Level(), 2U);
    EXPECT_EQ(Trail(), "");
    EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow"));
}

TEST_F(ResultsWindowTest, ContinueChangesToTheGivenScreenOnce)
{
    LoadAccount({{"level", 4}, {"experiencePoints", 250}});
    // The last argument is the function that carries out the change of screen; the earlier tests
    // leave it out and stay where they are.
    Open<ResultsWindow>(Value(), 0, 0, 0, &ScreenChange::RollOverTo<NextScreen>);
    Host().Wait(CROP + CASH + SEGMENT);
    EXPECT_EQ(Experience(), "250/400") << "A gain of nothing counts the bar from where it is to itself.";
    // Kept for both clicks, because the button is gone after the first. The second click must
    // neither sound again nor change the screen twice.
    const Point button = Platform::StageView().Aim("continueBtn");
    Host().Click(button);
    Host().Click(button);
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    EXPECT_THAT(OpenWindows(), ElementsAre());
    // Lets the roll-over finish, after which the new screen is the container's first child.
    Host().Wait(1000);
    EXPECT_TRUE(dynamic_cast<NextScreen*>(&ScreenManager::Instance().getSceneContainer().ChildAt(0)));
}

} // namespace

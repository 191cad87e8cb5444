/*
 * Builds a sample screen with the calls that frame a feature screen and checks its layout,
 * tutorial note, help, way back and unloading. The fixture first shows the town; Open() then rolls
 * the sample in over it, waits until the transition has ended and drops the sounds heard so far.
 * The panel writes to a string owned by the fixture when it is torn down, so a test can still read
 * that after the screen has gone. Two of the tests mark the farm step done before Open(), because
 * the note would otherwise lie over the controls they click.
 */
#include "TownFixture.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/FeatureScreen.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/TutorialWindow.h"
#include "platform/Display/Shape.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// A panel that tells when it is torn down.
struct SamplePanel : Sprite, IRemovable
{
    // The box is 700 wide, so the narrowing by 100 has a known result in the layout test: 700 -
    // 100 = 600.
    explicit SamplePanel(std::string& trail) : trail(trail) { AddChild(New<Shape>(Rect{0, 0, 700, 300}, 0xFFFFFF)); }

    void RemoveAll() override
    {
        // Appended, not assigned: a second teardown would leave "panel gonepanel gone" and fail
        // the comparison in the back arrow test.
        trail += "panel gone";
        RemoveChildren();
    }

    std::string& trail;
};

/// A screen framed as the farm's is.
struct SampleScreen : FeatureScreen
{
    explicit SampleScreen(std::string& trail) : FeatureScreen("FarmBG")
    {
        AddCurrencyBar();
        AddBackArrow();
        AddBoard(Strings::FARM_BTN_TEXT);
        AddHelpButton(Strings::FARMTOOLS_HELP_TEXT);
        panel = AddPanel(New<SamplePanel>(trail), Panel::Narrowed);
        // This runs while the screen is still under construction and not yet the current one,
        // which is the case the tutorial test checks.
        ShowNote(&TutorialManager::FarmComplete, Strings::FARMTOOLS_HELP_TEXT, Strings::SWEET_TEXT);
        Wire();
    }

    using FeatureScreen::Board;

    Ref<SamplePanel> panel;
};

struct FeatureScreenTest : TownFixture
{
    FeatureScreenTest()
    {
        // The town's set-up registers the button, close and collect sounds but not this one, which
        // the help test listens for.
        AudioManager::Instance().addSoundFX("HelpButtonClick", "HelpButtonClick");
        ShowMain();
    }

    SampleScreen& Open()
    {
        screen = New<SampleScreen>(trail);
        ScreenManager::Instance().changeSceneWithTransition(*screen, ScreenManager::ROLLOVER, 1, Ease::QuintInOut);
        // The rollover takes one second and the wait covers it. Until it ends, a shield lies over
        // the controls and a click would be refused.
        Host().Wait(1000);
        Sounds();
        return *screen;
    }

    static bool Shows(std::string_view className) { return Platform::StageView().Find(className) != nullptr; }

    std::string trail;
    Ref<SampleScreen> screen;
};

TEST_F(FeatureScreenTest, TheBoardSitsOnTheBottomWithThePanelUnderItsTitle)
{
    const SampleScreen& shown = Open();
    const Sprite& board = shown.Board();
    EXPECT_DOUBLE_EQ(board.Y() + board.Height(), 640);
    EXPECT_EQ(board.Child("nameHolder").Field("tf").Text(), Text(Strings::FARM_BTN_TEXT).Text());
    EXPECT_EQ(*board.Child("nameHolder").Field("tf").Format().size, 32);

    const Rect panel = shown.panel->Bounds();
    EXPECT_DOUBLE_EQ(panel.width, 600) << "Narrowed by 100.";
    EXPECT_DOUBLE_EQ(panel.x + panel.width / 2, board.X() + board.Width() / 2);
    // The panel's top is the board's top plus the height of the title holder, so there is no gap
    // and no overlap.
    EXPECT_DOUBLE_EQ(panel.y, board.Y() + board.Child("nameHolder").Height());
}

TEST_F(FeatureScreenTest, DuringTheTutorialTheNoteOpensOnTheNewScreenOnce)
{
    ASSERT_FALSE(AccountManager::Instance().Account()->isTutorialComplete());
    Open();
    ASSERT_TRUE(Shows("TutorialWindow"));
    EXPECT_TRUE(screen->Contains(*Platform::StageView().Find("TutorialWindow")))
        << "The note opened while the screen was built lands on it, not on the town that was left.";
    ClickOn("goBtn");
    EXPECT_TRUE(TutorialManager::Instance().FarmComplete);

    Host().Wait(1000);
    EXPECT_FALSE(Shows("TutorialWindow"));
    // The constructor asks for the note again here; FarmComplete, set by the press on goBtn, is
    // what keeps it shut.
    ScreenManager::Instance().changeScene(*New<SampleScreen>(trail));
    EXPECT_FALSE(Shows("TutorialWindow")) << "Once its step is done, the note stays shut.";
}

TEST_F(FeatureScreenTest, HelpOpensItsTextAndBackRollsOverOnceToANewTown)
{
    TutorialManager::Instance().FarmComplete = true;
    Open();
    ClickOn("HelpBtn");
    Host().Wait(500);
    ASSERT_TRUE(Shows("HelpWindow"));
    EXPECT_EQ(Cast<TextField>(*Platform::StageView().Find("msgTf")).Text(), Text(Strings::FARMTOOLS_HELP_TEXT).Text());
    EXPECT_EQ(Sounds(), "HelpButtonClick") << "The screen plays nothing itself.";
    ClickOn("closeBtn");
    // Drops the sound of closing the help window, so that the next check hears the back arrow
    // alone.
    Sounds();

    ClickOn("BackArrow");
    // The first press has started the rollover and its shield takes the second, so there is one
    // sound and one change of screen.
    EXPECT_EQ(ErrorOf([&] { ClickOn("BackArrow"); }), "BackArrow is covered by transitionShield");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    Host().Wait(1000);
    EXPECT_EQ(trail, "panel gone") << "The panel is torn down once, as the screen unloads.";
    EXPECT_TRUE(Shows("GamePlayingScreen"));
    EXPECT_FALSE(Shows("SampleScreen"));
}

TEST_F(FeatureScreenTest, AnUnloadedScreenHearsNoMoreOfTheStatistics)
{
    TutorialManager::Instance().FarmComplete = true;
    Open();
    // A strong reference keeps the bar alive past unload(), so its children can still be counted.
    const Ref<Sprite> currency = &Cast<Sprite>(screen->ChildAt(1));
    screen->unload();
    EXPECT_EQ(currency->ChildCount(), 0U);
    // A listener left behind would fill the emptied bar again, at once or within the two seconds
    // waited.
    EventManager::StaticDispatchEvent("STATS_CHANGED");
    Host().Wait(2000);
    EXPECT_EQ(currency->ChildCount(), 0U);
}

} // namespace

#include "tests/Support/StandInRunTest.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "main/Main.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace Tests;
using namespace TidbitEngine;
using BosswickCom::Strings;
using BosswickCom::Text;

/// A new player, from the sign-in to the last note, who goes only where the tutorial's arrow points.
struct TutorialTourTest : StandInRunTest
{
    /// The real start-up, up to its first screen.
    void Launch()
    {
        TheStage().AddChild(New<PurrweedBosswick::Main>());
        Host().Wait(0);
    }

    void CreateCharacter()
    {
        ClickOn("signInBtn");
        Host().Wait(0);
        ClickOn("WantedPoster");
        Host().Wait(500);
        Host().Send(Input::Text{"Whiskers"});
        Host().Send(Input::KeyDown{Key::Enter});
        Host().Wait(2000);
    }

    /// The note on top says that, and its button is pressed.
    void Acknowledge(std::string_view speechKey)
    {
        Host().Wait(500);
        const auto* speech = dynamic_cast<TextField*>(Platform::StageView().Find("speechTF"));
        ASSERT_NE(speech, nullptr) << "No note where " << speechKey << " was due.";
        ASSERT_EQ(speech->Text(), Text(speechKey).Text());
        ClickOn("goBtn");
        Host().Wait(500);
    }

    /// A click 15 beyond the arrow's tip, on whatever lies there: the overlay lets every click through.
    void ClickWhereTheArrowPoints()
    {
        const DisplayObject* arrow = Platform::StageView().Find("TutorialArrow");
        ASSERT_NE(arrow, nullptr) << "No arrow shows.";
        const Rect bounds = arrow->BoundsIn(TheStage());
        constexpr double BEYOND_TIP = 15;
        const bool pointsUp = arrow->ScaleY() < 0;
        Host().Click({bounds.x + bounds.width / 2, pointsUp ? bounds.y - BEYOND_TIP : bounds.Bottom() + BEYOND_TIP});
        Host().Wait(1500);
    }

    void Leave()
    {
        ClickOn("BackArrow");
        Host().Wait(1500);
        ASSERT_TRUE(dynamic_cast<BosswickCom::GamePlayingScreen*>(ScreenManager::Instance().CurrentScene()));
    }
};

TEST_F(TutorialTourTest, TheArrowLeadsANewPlayerThroughEveryStepAndARestartShowsNoNote)
{
    Launch();
    CreateCharacter();
    Acknowledge(Strings::TUTORIAL_START_TEXT);

    // Each feature of the bottom bar in the order of the chain, with the note that its screen shows.
    for (const std::string_view note :
         {Strings::RAIDS_HELP_TEXT, Strings::WORLD_MAP_HELP_TEXT, Strings::FARMTOOLS_HELP_TEXT,
          Strings::WEAPONS_HELP_TEXT, Strings::BATTLE_HELP_TEXT, Strings::EMPIRE_HELP_TEXT, Strings::PETS_HELP_TEXT,
          Strings::GUANTLET_HELP_TEXT}) {
        SCOPED_TRACE(note);
        ClickWhereTheArrowPoints();
        Acknowledge(note);
        Leave();
    }

    // The daily rewards, in a window over the town, whose note moves the arrow to the squad bar at once.
    ClickWhereTheArrowPoints();
    Acknowledge(Strings::DAILY_REWARDS_HELP_TEXT);
    ClickOn("closeBtn");
    Host().Wait(500);
    Shot("tour-squad-bar");
    ClickWhereTheArrowPoints();
    Acknowledge(Strings::SELECT_SQUAD_MEMBER_HELP_TEXT);
    Host().Wait(0);
    EXPECT_TRUE(BosswickCom::AccountManager::Instance().Account()->isTutorialComplete());
    EXPECT_EQ(Platform::StageView().Find("TutorialArrow"), nullptr);

    // The sign-in is kept.
    StartRun();
    Launch();
    Host().Wait(2000);
    ASSERT_TRUE(dynamic_cast<BosswickCom::GamePlayingScreen*>(ScreenManager::Instance().CurrentScene()));
    EXPECT_TRUE(BosswickCom::AccountManager::Instance().Account()->isTutorialComplete());
    EXPECT_EQ(Platform::StageView().Find("TutorialScreen"), nullptr);
    EXPECT_EQ(Platform::StageView().Find("TutorialArrow"), nullptr);
}

} // namespace

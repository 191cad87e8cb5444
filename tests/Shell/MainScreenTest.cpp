/*
 * Builds the town's main screen and checks how its HUD is laid out, which windows open at entry
 * and what is left running once the player has gone. Most tests first bring the account into a
 * state, such as tutorial done, checked in or rank reward due, and then call ShowMain(), since the
 * windows are chosen as the screen is entered. HUD panels are addressed by their index among the
 * HUD's children, so the order that the first test pins down carries the indices used after it.
 * Panes named by a single letter replace the real entry windows, which lets Windows() give what is
 * open as a short string.
 */
#include "TownFixture.h"

#include "engine/Helpers/MySqlDateHelper.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Screens/ScreenChange.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/SettingsWindow.h"
#include "game/Windows/TutorialWindow.h"
#include "game/Windows/Window.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

/// A window that tells which it is.
template <char KIND>
struct Pane : BosswickCom::Window
{
    // The letter goes on the first child because Windows() reads the name of child 0; anything
    // added below it would break that.
    Pane() { AddChild(Clip::Create("BlackBG"))->SetName(std::string(1, KIND)); }
};

// Adds nothing of its own to the base screen, so that what still runs after the change can be put
// down to the town.
struct Elsewhere : GameScreen
{};

struct MainScreenTest : TownFixture
{
    /// The windows open on the main screen, lowest first: T for a tutorial note, else the name of a pane.
    static std::string Windows()
    {
        std::string kinds;
        // Children come lowest first, so pane R with pane C above it gives "RC". Children that are
        // not windows, such as the HUD, fail the cast and are passed over.
        for (const Ref<DisplayObject>& child : Main().Children())
            if (auto* window = dynamic_cast<BosswickCom::Window*>(child.Get()))
                kinds += dynamic_cast<TutorialWindow*>(window) ? "T" : window->ChildAt(0).Name();
        return kinds;
    }

    static void RankRewardsOn(const Date& date)
    {
        // Only the date is given; ChangeStats() fills in the rest of the row from the current
        // statistics.
        ChangeStats({{"rank_rewards_time", MySqlDateHelper::ConvertDateToMySQLTimestamp(date)}});
    }
};

TEST_F(MainScreenTest, TheHudLiesInItsOrderWithNothingOverlapping)
{
    AccountManager::Instance().SetTutorialComplete();
    // Handles what is already due, such as the reply to the request just made, before the town is
    // built.
    Host().Wait(0);
    CheckInToday();
    // Nine-digit amounts make the currency panel wide, a hard case for the overlap check below.
    ChangeStats({{"goldFish", 987654321}, {"cash", 123456789}, {"purrweed", 555555555}, {"unallocatedStats", 2}});
    ShowMain();
    const UserInterface& hud = Hud();
    std::vector<std::string> classes;
    for (const Ref<DisplayObject>& panel : hud.Children())
        classes.push_back(panel->ClassName());
    // ElementsAre compares the order too. The indices 2 to 8 below rest on it, as does index 5 for
    // the squad bar in the next test.
    ASSERT_THAT(classes, ElementsAre("BirdUI", "CarsUI", "SettingsBtn", "CurrencyUI", "CharacterUI", "SquadMembersUI",
                                     "HarvestTimeUI", "LeftButtonsUI", "BottomButtonsUI"));
    // Both are needed: Bounds() is the box that a panel covers, Position() its origin, and the
    // content need not begin at the origin.
    const auto panel = [&](std::size_t order) { return hud.ChildAt(order).Bounds(); };
    const auto place = [&](std::size_t order) { return hud.ChildAt(order).Position(); };
    const Rect settings = panel(2), currency = panel(3), character = panel(4), squad = panel(5), harvest = panel(6),
               left = panel(7), bottom = panel(8);

    EXPECT_EQ(place(0), Point());
    EXPECT_EQ(place(1), Point());
    EXPECT_EQ(settings, (Rect{10, 10, 60, 60}));
    EXPECT_EQ(place(3), Point());
    EXPECT_EQ(place(4), (Point{0, currency.height}));
    // Centred on the stage, which is 960 wide: a bar 300 wide would start at 480 - 150 = 330.
    EXPECT_EQ(place(5), (Point{480 - squad.width / 2, currency.height + 20}));
    EXPECT_EQ(place(6), (Point{squad.x + squad.width + harvest.width / 2, place(5).y}));
    EXPECT_EQ(place(7), (Point{10, character.y + character.height + 10}));
    // Leaves 10 free at the right, the same margin as the left bar has at x = 10.
    EXPECT_EQ(bottom.x + bottom.width, 950);
    EXPECT_GE(bottom.x, left.x + left.width) << "Nine buttons of 72 fit right of the left bar.";

    // The bottom bar ends level with the lowest panel, which is the left bar, ending near the stage's bottom.
    double lowest = 0;
    for (const Rect& above : {settings, currency, character, squad, harvest, left})
        lowest = std::max(lowest, above.y + above.height);
    EXPECT_EQ(bottom.y + bottom.height, lowest);
    EXPECT_EQ(lowest, left.y + left.height);
    EXPECT_NEAR(lowest, 630, 10);

    // The board's plate leaves room above it for the settings button.
    const Rect plate = Cast<Sprite>(*Platform::StageView().Find("CharacterBoard")).Child("plate").BoundsIn(hud);
    // Starts with the settings button, which is the HUD's child 2, so panels[i] belongs to
    // classes[i + 2]: the plate at i = 2 is reported as CharacterUI. The birds and cars are left
    // out.
    const std::vector<Rect> panels{settings, currency, plate, squad, harvest, left, bottom};
    Shot("town");
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // A rectangle equals its intersection with the stage only when it lies wholly inside.
        EXPECT_EQ(Stage::AREA.Intersection(panels[i]), panels[i]) << classes[i + 2] << " leaves the stage.";
        // Starting at i + 1 compares each pair once and no panel with itself: seven panels make 21
        // pairs.
        for (std::size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_TRUE(panels[i].Intersection(panels[j]).IsEmpty())
                << classes[i + 2] << " and " << classes[j + 2] << " " << testing::PrintToString(panels[i]) << " "
                << testing::PrintToString(panels[j]);
    }
}

TEST_F(MainScreenTest, ASquadChangeRebuildsOnlyTheSquadBar)
{
    ShowMain();
    // Closes the intro note, which a new player gets at entry.
    ClickOn("goBtn");
    Host().Wait(1000);
    // Weak references do not keep the panels alive, so one that the HUD has dropped reads as empty
    // afterwards.
    std::vector<Weak<DisplayObject>> before;
    for (const Ref<DisplayObject>& panel : Hud().Children())
        before.emplace_back(panel);
    const Weak<DisplayObject> oldSquad = before[5];
    // This reference is read again after the reset, which works because the harvest panel is not
    // among those rebuilt.
    const TextField& seconds = Cast<TextField>(*Platform::StageView().Find("SecondsTf"));

    EventManager::StaticDispatchEvent(UserInterface::RESET_SQUAD_MEMBERS);
    Host().Wait(0);
    EXPECT_FALSE(oldSquad);
    const DisplayObject& squad = Hud().ChildAt(Hud().ChildCount() - 1);
    EXPECT_EQ(squad.ClassName(), "SquadMembersUI") << "On top of the HUD.";
    // A rebuilt bar follows another rule than a first one: a third of its width left of the middle
    // and 5 below the currency panel, against half its width and 20. With a width of 300, x is 380
    // and not 330.
    EXPECT_EQ(squad.Position(), (Point{480 - squad.Width() / 3, Hud().ChildAt(3).Height() + 5}));
    // Index 5 is the old squad bar, which must be gone. The others must still exist and still hang
    // on the same HUD, so being alive elsewhere is not enough.
    for (std::size_t order = 0; order < before.size(); ++order)
        EXPECT_TRUE(order == 5 || (before[order] && before[order]->Parent() == &Hud())) << order;

    Shot("town-squad-reset");
    const std::string shown = seconds.Text();
    Host().Wait(1000);
    EXPECT_NE(seconds.Text(), shown) << "The harvest counts on.";
}

TEST_F(MainScreenTest, EntryWindowsOpenForAPlayerPastTheTutorialOnly)
{
    // A reference and not a copy, so that the openers replaced below are the ones that the next
    // ShowMain() runs.
    GamePlayingScreen::EntryWindows& entries = GamePlayingScreen::Entries();
    entries[0].opens = &OpenWindow<Pane<'R'>>; // rank rewards
    entries[1].opens = &OpenWindow<Pane<'C'>>; // check-in
    const Date now = ServerTimeManager::Instance().CurrDate();
    const auto checkedInToday = [](bool isChecked) {
        List days;
        // One record for the current day counts as checked in; an empty list counts as not.
        if (isChecked)
            days.push_back(Record{{"day", ServerTimeManager::Instance().CurrentDay()}});
        CheckInManager::Instance().ResetCheckIns(days);
    };

    // In the tutorial, whatever waits.
    RankRewardsOn(now + -60'000);
    checkedInToday(false);
    ShowMain();
    EXPECT_EQ(Windows(), "T") << "Only the intro note.";
    EXPECT_FALSE(TutorialManager::Instance().IntroComplete);

    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    // A negative offset puts the reward date a minute in the past, so the reward is due and R
    // opens; a positive one leaves it a minute ahead. With {-60'000, true} the reward is due and
    // the check-in done, which gives "R" alone. When both wait, R lies under C, in the order of
    // the entries.
    const struct
    {
        Millis rankRewardsIn;
        bool isCheckedIn;
        std::string windows;
    } cases[] = {{-60'000, false, "RC"}, {-60'000, true, "R"}, {60'000, false, "C"}, {60'000, true, ""}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.windows);
        RankRewardsOn(now + test.rankRewardsIn);
        checkedInToday(test.isCheckedIn);
        // Each case gets a new screen, and Windows() looks at that one, so the panes of the case
        // before do not count.
        ShowMain();
        EXPECT_EQ(Windows(), test.windows);
    }
}

TEST_F(MainScreenTest, TheSettingsButtonOpensTheSettingsOverTheTown)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    CheckInToday();
    ShowMain();
    // Entering the town starts its song. Reading the sounds here also clears them, so the next
    // check holds the click alone.
    EXPECT_EQ(Sounds(), "Mobster");
    ClickOn("SettingsBtn");
    EXPECT_EQ(Sounds(), "ButtonClick");
    // The last child is drawn on top, so this shows that the window lies over the HUD as well as
    // that it opened.
    EXPECT_NE(dynamic_cast<SettingsWindow*>(&Main().ChildAt(Main().ChildCount() - 1)), nullptr);
}

TEST_F(MainScreenTest, LeavingTheTownStopsAllThatRunsInIt)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    ShowMain();
    // Gives the town an open window to take down, besides its own timers and birds.
    OpenWindow<Pane<'N'>>();
    Host().Wait(3000);
    const Weak<UserInterface> hud = &Hud();
    ASSERT_GT(Cast<Sprite>(Hud().ChildAt(0)).ChildCount(), 0U) << "A bird is on its way.";

    ASSERT_TRUE(ScreenChange::RollOverTo<Elsewhere>());
    Host().Wait(1000);
    EXPECT_FALSE(hud);
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
    // With the HUD gone, nothing should answer this event. A listener left behind could schedule
    // new work, which the deadline below would show.
    EventManager::StaticDispatchEvent(UserInterface::RESET_SQUAD_MEMBERS);
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER) << "A timer, a tween or a listener of the town runs on.";
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace

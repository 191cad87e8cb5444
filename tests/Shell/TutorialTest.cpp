/*
 * Follows a new player through the tutorial: the intro note, then one overlay after another that
 * darkens the town except for the control to use next. A new town picks the first step of the
 * chain whose flag is not yet set, so tests move along by setting flags or by pressing through the
 * notes. ExpectHoleOver() judges an overlay by the pixels on screen and by where its arrow stands,
 * and ControlRect() gives it the rectangle to expect. Further tests cover notes shown out of turn,
 * the end of the chain and an account that has finished the tutorial.
 */
#include "TownFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::IsEmpty;
using testing::SizeIs;

struct TutorialTest : TownFixture
{
    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }

    /// The overlays on the HUD, lowest first: sprites that hold an arrow.
    static std::vector<Ref<Sprite>> Overlays()
    {
        std::vector<Ref<Sprite>> overlays;
        for (const Ref<DisplayObject>& child : Hud().Children()) {
            auto* sprite = dynamic_cast<Sprite*>(child.Get());
            // An overlay is known by its build: exactly two children, the second being the arrow.
            // If that build changes, the overlays are no longer found and the tests that expect
            // none would pass without meaning.
            if (sprite && sprite->ChildCount() == 2 && sprite->ChildAt(1).ClassName() == "TutorialArrow")
                overlays.emplace_back(sprite);
        }
        return overlays;
    }

    /// The text of the note on top, or nothing.
    static std::string Speech()
    {
        // With no note open, Find() gives null, the cast passes it on and the result is an empty
        // string.
        const auto* speech = dynamic_cast<TextField*>(Platform::StageView().Find("speechTF"));
        return speech ? speech->Text() : "";
    }

    /// The control of a step, on the bars or the squad bar, in the HUD's coordinates.
    static Rect ControlRect(std::string_view name)
    {
        // SQUAD_BAR is no object's name but a mark for this case, in which the whole bar is the
        // target and not a button.
        if (name == SQUAD_BAR)
            return Platform::StageView().Find("SquadMembersUI")->BoundsIn(Hud());
        const auto* button = Platform::StageView().Find(name);
        // A button that is not on the stage gives an empty rectangle instead of a null pointer
        // being followed.
        return button ? button->BoundsIn(Hud()) : Rect{};
    }

    static constexpr std::string_view SQUAD_BAR = "the squad bar";

    /// The town shows as it is inside the target, the arrow points at it from just above, or from just below where
    /// there is no room above, and the rest of the stage is darkened to three tenths.
    void ExpectHoleOver(const Rect& target)
    {
        const std::vector<Ref<Sprite>> overlays = Overlays();
        // Must stop here when there is none, since back() on an empty vector is undefined.
        ASSERT_FALSE(overlays.empty());
        Sprite& overlay = *overlays.back();
        // The same moment is drawn without and with the overlay. No time passes in between, so
        // birds, cars and counters stand still and any difference comes from the overlay. It ends
        // visible, as it was found.
        overlay.SetVisible(false);
        const std::vector<std::uint32_t> lit = ScreenPixels();
        overlay.SetVisible(true);
        const std::vector<std::uint32_t> dim = ScreenPixels();

        const auto at = [](const std::vector<std::uint32_t>& pixels, double x, double y, int shift) {
            // Rows of 960 pixels follow one another, so the point (5, 630) is at 630 * 960 + 5 =
            // 604805. The shift picks one colour channel of eight bits. Fractions are cut off, and
            // the point has to lie on the stage.
            return static_cast<int>(pixels[static_cast<std::size_t>(y) * 960 + static_cast<std::size_t>(x)] >> shift &
                                    0xFF);
        };
        // Nine points, kept 5 per cent inside the edges so that a blended border pixel does not
        // count: on a button 72 wide, the first is 3.6 in from the left.
        for (const double fx : {0.05, 0.5, 0.95})
            for (const double fy : {0.05, 0.5, 0.95}) {
                const double x = target.x + fx * target.width;
                const double y = target.y + fy * target.height;
                for (const int shift : {0, 8, 16})
                    EXPECT_EQ(at(dim, x, y, shift), at(lit, x, y, shift)) << x << "," << y;
            }
        // Three points lie 4 outside the target, which is less than the arrow's distance of 5, so
        // an arrow drawn below does not cover the one there. The last two lie near opposite
        // corners of the stage.
        const Point outside[] = {{target.x - 4, target.y + target.height / 2},
                                 {target.x + target.width + 4, target.y + target.height / 2},
                                 {target.x + target.width / 2, target.y + target.height + 4},
                                 {5, 630},
                                 {955, 5}};
        for (const Point& point : outside)
            for (const int shift : {0, 8, 16})
                EXPECT_NEAR(at(dim, point.x, point.y, shift), 0.3 * at(lit, point.x, point.y, shift), 2)
                    << point.x << "," << point.y;

        const DisplayObject& arrow = overlay.ChildAt(1);
        const Rect bounds = arrow.BoundsIn(Hud());
        EXPECT_DOUBLE_EQ(bounds.x + bounds.width / 2, target.x + target.width / 2);
        // The arrow needs its own height plus the gap of 5. If it were 60 high, a target at y = 65
        // would still have it above, ending at 60, while one at 64 would get it below, turned
        // over.
        if (target.y >= bounds.height + 5) {
            EXPECT_DOUBLE_EQ(bounds.y + bounds.height, target.y - 5);
        } else {
            EXPECT_EQ(arrow.ScaleY(), -1) << "It points up.";
            EXPECT_DOUBLE_EQ(bounds.y, target.Bottom() + 5);
        }
    }
};

TEST_F(TutorialTest, ANewPlayerIsGreetedAndThenShownTheRaids)
{
    ShowMain();
    Host().Wait(500);
    EXPECT_EQ(Speech(), Text(Strings::TUTORIAL_START_TEXT).Text());
    // The first overlay waits until the intro note has been closed.
    EXPECT_THAT(Overlays(), IsEmpty());
    Shot("tutorial-intro");

    ClickOn("goBtn");
    EXPECT_TRUE(Tutorial().IntroComplete);
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
    ASSERT_THAT(Overlays(), SizeIs(1));
    // Closing the note puts the overlay on the town already shown; no new screen is needed.
    ExpectHoleOver(ControlRect(BottomButtonsUI::RAIDS_BTN));
    Shot("tutorial-raids");

    // The overlay lets the pointer through to every control but the arrow.
    for (const std::string_view name :
         {BottomButtonsUI::SHOP_BTN, LeftButtonsUI::MAIL_BTN, BottomButtonsUI::RAIDS_BTN}) {
        const DisplayObject& control = *Platform::StageView().Find(name);
        // (36, 36) is the middle of a button 72 wide, turned into stage coordinates. What is hit
        // must be the control or a part of it, and not the overlay drawn above.
        const Hit hit = TheStage().HitAt(control.ToStage({36, 36}));
        EXPECT_TRUE(hit.drawn && control.Contains(*hit.drawn)) << name;
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(TutorialTest, EachNewTownPointsAtTheFirstStepNotYetDone)
{
    ShowMain();
    ClickOn("goBtn");

    // The farm's note, shown before its turn, as the farm screen shows it.
    EXPECT_TRUE(Tutorial().ShowStep(&TutorialManager::FarmComplete, Strings::FARMTOOLS_HELP_TEXT, Strings::SWEET_TEXT));
    Host().Wait(500);
    EXPECT_EQ(Speech(), Text(Strings::FARMTOOLS_HELP_TEXT).Text());
    EXPECT_TRUE(Shows(std::string(1, '"') + Text(Strings::SWEET_TEXT).Text() + '"'));
    ClickOn("goBtn");
    EXPECT_TRUE(Tutorial().FarmComplete);
    // Once the flag is set, ShowStep() returns false and opens nothing, as the count of 0
    // confirms.
    EXPECT_FALSE(
        Tutorial().ShowStep(&TutorialManager::FarmComplete, Strings::FARMTOOLS_HELP_TEXT, Strings::SWEET_TEXT));
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);

    // The steps in the order the town takes them. The farm is missing because its note was closed
    // above, which also shows that a step done early is skipped: after SellComplete comes
    // WeaponsComplete.
    const std::pair<TutorialManager::Step, std::string_view> chain[] = {
        {&TutorialManager::RaidsComplete, BottomButtonsUI::RAIDS_BTN},
        {&TutorialManager::SellComplete, BottomButtonsUI::WORLD_BTN},
        {&TutorialManager::WeaponsComplete, BottomButtonsUI::WEAPONS_BTN},
        {&TutorialManager::BattleComplete, BottomButtonsUI::BATTLE_BTN},
        {&TutorialManager::EmpireComplete, BottomButtonsUI::EMPIRE_BTN},
        {&TutorialManager::PetsComplete, BottomButtonsUI::PETS_BTN},
        {&TutorialManager::GuantletComplete, BottomButtonsUI::GUANTLET_BTN},
        {&TutorialManager::DailiesComplete, LeftButtonsUI::REWARDS_BTN},
        {&TutorialManager::FriendsComplete, SQUAD_BAR},
    };
    for (const auto& [step, control] : chain) {
        SCOPED_TRACE(control);
        ShowMain();
        Host().Wait(0);
        EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U) << "The intro is shown once a run.";
        ASSERT_THAT(Overlays(), SizeIs(1));
        ExpectHoleOver(ControlRect(control));
        // The manager holds on to the HUD at the daily rewards step only. That is what lets the
        // dailies note carry on the chain without a new town, as the next test does.
        EXPECT_EQ(Tutorial().Interface.Get(), step == &TutorialManager::DailiesComplete ? &Hud() : nullptr);
        // Marks the step as done, so that the town of the next round points at the next entry.
        Tutorial().*step = true;
    }
    ShowMain();
    EXPECT_THAT(Overlays(), IsEmpty()) << "The chain is done.";
}

TEST_F(TutorialTest, TheDailiesNoteGoesOnWithTheChainOnItsTown)
{
    // Sets the flags of all that comes before the daily rewards, so the first town already points
    // there.
    for (const TutorialManager::Step step :
         {&TutorialManager::IntroComplete, &TutorialManager::RaidsComplete, &TutorialManager::SellComplete,
          &TutorialManager::FarmComplete, &TutorialManager::WeaponsComplete, &TutorialManager::BattleComplete,
          &TutorialManager::EmpireComplete, &TutorialManager::PetsComplete, &TutorialManager::GuantletComplete})
        Tutorial().*step = true;
    ShowMain();
    ExpectHoleOver(ControlRect(LeftButtonsUI::REWARDS_BTN));

    ClickOn(LeftButtonsUI::REWARDS_BTN);
    Host().Wait(500);
    EXPECT_EQ(Speech(), Text(Strings::DAILY_REWARDS_HELP_TEXT).Text());
    // This press closes the note and marks the step; the one on closeBtn then closes the rewards
    // window under it, uncovering the town.
    ClickOn("goBtn");
    Host().Wait(500);
    ClickOn("closeBtn");
    Host().Wait(500);
    ASSERT_THAT(Overlays(), SizeIs(1)) << "The old overlay has gone.";
    ExpectHoleOver(ControlRect(SQUAD_BAR));
    Shot("tutorial-squad");

    ClickOn("PlusButton");
    Host().Wait(500);
    EXPECT_EQ(Speech(), Text(Strings::SELECT_SQUAD_MEMBER_HELP_TEXT).Text());
    // Ends the last step of the chain. StatsComplete is never set in this test, and the account
    // still counts as finished.
    ClickOn("goBtn");
    // Lets the request that reports the end be answered before the account is asked.
    Host().Wait(0);
    EXPECT_THAT(Overlays(), IsEmpty());
    EXPECT_TRUE(AccountManager::Instance().Account()->isTutorialComplete());
    EXPECT_THAT(TakePaths(), testing::Contains(testing::EndsWith("TutorialComplete.php")));
}

TEST_F(TutorialTest, TheDailiesNoteWithoutAStoredTownOnlyMarksItsStep)
{
    ShowMain();
    ClickOn("goBtn");

    // The daily rewards window, opened before the chain has come to it.
    ClickOn(LeftButtonsUI::REWARDS_BTN);
    Host().Wait(500);
    // The chain still stands at the raids, so the manager holds no HUD to go on with: the flag is
    // set, the raids overlay is gone and no other takes its place.
    ClickOn("goBtn");
    EXPECT_TRUE(Tutorial().DailiesComplete);
    EXPECT_THAT(Overlays(), IsEmpty());
}

TEST_F(TutorialTest, APlayerWhoHasFinishedItSeesNoneOfIt)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    ASSERT_TRUE(AccountManager::Instance().Account()->isTutorialComplete());

    ShowMain();
    Host().Wait(500);
    // What opens at entry is the day's check-in, and no note.
    EXPECT_EQ(Platform::StageView().Find("TutorialScreen"), nullptr);
    EXPECT_THAT(Overlays(), IsEmpty());
    // Counted first because a window of the entry may be open already; the check is that
    // ShowStep() adds none, not that there is none.
    const std::size_t open = WindowManager::Instance().OpenCount();
    // The flag of this step is not set, so the refusal comes from the account having finished the
    // tutorial.
    EXPECT_FALSE(Tutorial().ShowStep(&TutorialManager::StatsComplete, Strings::STATS_HELP_TEXT, Strings::OK_TEXT));
    EXPECT_EQ(WindowManager::Instance().OpenCount(), open);
}

TEST_F(TutorialTest, TheManagerIsMadeOnlyByItsAccessor)
{
    // Making one directly throws, and ErrorOf() turns that into the text compared here; other code
    // has to go through Instance().
    EXPECT_EQ(ErrorOf([] { New<TutorialManager>(); }),
              "Error: Instantiation failed: Use TutorialManager.getInstance() instead of new.");
}

} // namespace

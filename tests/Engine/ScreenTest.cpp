/*
 * Follows screens through immediate changes and timed transitions, and checks the order of their
 * steps, their place on the stage and the input they receive. Each test screen writes its steps
 * into the trail and covers the stage with one colour, so a step, a click or a pixel tells which
 * screen is at work. ScreenManager needs a container before its first use, which ShowFirst sets
 * along with the first screen. Time moves only as far as the test lets the host wait, which makes
 * the times in the trail exact.
 */
#include "tests/Support/RunTest.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "hosts/Headless/Driver.h"
#include "platform/Core/Timer.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;

struct ScreenTest : RunTest
{
    /// Writes each step with its time, and a star when it is in the container.
    struct Screen : Sprite, IGameScreen
    {
        Screen(ScreenTest& owner, const std::string& name, Color color) : test(owner)
        {
            SetName(name);
            // The box fills the stage, so a click at any point of a screen that takes input writes
            // its name.
            AddBox(*this, Stage::AREA, color)->OnClick(test.Hear(name + ".click"));
        }

        void update() override { Step("update"); }
        void redraw() override { Step("redraw"); }
        void load() override { Step("load"); }
        void unload() override { Step("unload"); }

        void Step(const std::string& step)
        {
            // For example "a.unload*500": screen a was unloaded at 500 ms while still in the
            // container.
            test.Write(Name() + "." + step + (Parent() ? "*" : "") + std::to_string(Now()));
            // Thrown after the writing, so a failing step still leaves its mark in the trail.
            if (isBroken)
                throw Error("broken " + step);
        }

        ScreenTest& test;
        bool isBroken = false;
        Ref<Timer> timer;
    };

    static constexpr Color RED = 0xFF0000;
    static constexpr Color BLUE = 0x0000FF;

    static ScreenManager& Manager() { return ScreenManager::Instance(); }

    void SetContainer() { ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>())); }

    Ref<Screen> ShowFirst()
    {
        SetContainer();
        auto screen = New<Screen>(*this, "a", RED);
        Manager().changeScene(*screen);
        // Drops the steps of the first screen, so that a test sees only those of the change.
        Trail();
        return screen;
    }

    Ref<Screen> Change(std::string_view kind, Easing easing = Ease::Linear)
    {
        auto screen = New<Screen>(*this, "b", BLUE);
        Manager().changeSceneWithTransition(*screen, kind, 1, easing);
        return screen;
    }
};

TEST_F(ScreenTest, AnImmediateChangeLoadsAndUpdatesBeforeAdding)
{
    SetContainer();
    // No screen has been set yet, so this one is passed over without a single step. Later c is
    // added on top of b, which is not unloaded, and so two children remain.
    Manager().addScene(*New<Screen>(*this, "ignored", RED));
    Manager().changeScene(*New<Screen>(*this, "a", RED));
    Manager().changeScene(*New<Screen>(*this, "b", RED));
    Manager().addScene(*New<Screen>(*this, "c", RED));
    Manager().redraw();
    EXPECT_EQ(Trail(), "a.load0 a.update0 a.unload*0 b.load0 b.update0 c.load0 c.update0 c.redraw*0");
    EXPECT_EQ(Manager().getSceneContainer().ChildCount(), 2U);
}

TEST_F(ScreenTest, ARollOverSwapsTheScreensBehindABlackPanel)
{
    // The reference returned by ShowFirst ends with this line, so the weak one shows when the
    // manager lets the screen go.
    const Weak<Screen> old = ShowFirst();
    const auto next = Change(ScreenManager::ROLLOVER, Ease::QuintInOut);
    // One point on each side of the middle, x = 480. Each half of the transition is eased on its
    // own, and the easing is half way at half time, so at 250 ms and 750 ms the panel's edge lies
    // between the points.
    const auto halves = [&] { return std::pair(ColorAt(470, 320), ColorAt(490, 320)); };

    Host().Wait(250);
    EXPECT_EQ(halves(), std::pair(0U, RED));
    Host().Wait(250);
    EXPECT_EQ(halves(), std::pair(0U, 0U));
    // In the middle there is no current screen: the old one is gone, and the new one becomes
    // current only at the end.
    EXPECT_EQ(Manager().CurrentScene(), nullptr);
    EXPECT_FALSE(old);
    Host().Wait(250);
    EXPECT_EQ(halves(), std::pair(BLUE, 0U));
    Host().Wait(250);
    EXPECT_EQ(Trail(), "a.unload*500 b.load*500 b.update*1000");
    EXPECT_EQ(Manager().CurrentScene(), next.Get());
    EXPECT_FALSE(Manager().InTransition());
    EXPECT_EQ(Manager().getSceneContainer().ChildCount(), 1U);
}

TEST_F(ScreenTest, TheOtherKindsSlideOrFade)
{
    struct Case
    {
        std::string_view kind;
        Point oldHalfWay;
        Point newHalfWay;
    };
    // With linear easing the screens are half a stage away at half time: 480 across or 320 down.
    // The last two cases name no points, which marks them as fades; a kind that is not known fades
    // too.
    for (const Case& test :
         {Case{"LEFT", {-480, 0}, {480, 0}}, Case{"RIGHT", {480, 0}, {-480, 0}}, Case{"UP", {0, -320}, {0, 320}},
          Case{"DOWN", {0, 320}, {0, -320}}, Case{"FADE"}, Case{"odd"}}) {
        SCOPED_TRACE(test.kind);
        Restart();
        const bool fades = test.oldHalfWay == Point();
        const auto old = ShowFirst();
        const auto next = Change(test.kind);
        Host().Wait(500);
        EXPECT_EQ(old->Position(), test.oldHalfWay);
        EXPECT_EQ(next->Position(), test.newHalfWay);
        EXPECT_EQ(old->Alpha(), fades ? 0.5 : 1);
        Host().Wait(500);
        // A sliding screen is seen from the start and must be loaded at 0, whereas a fade loads
        // the new one only at the end.
        EXPECT_EQ(Trail(), std::string(fades ? "b.load*1000" : "b.load*0") + " a.unload*1000 b.update*1000");
        EXPECT_EQ(next->Position(), Point());
    }
}

TEST_F(ScreenTest, NoClickReachesAScreenDuringATransition)
{
    for (const std::string_view kind : {ScreenManager::ROLLOVER, ScreenManager::LEFT, ScreenManager::FADE}) {
        Restart();
        ShowFirst();
        Change(kind);
        for (int time = 0; time < 1000; time += 100) {
            Host().Click({10, 320});
            Host().Click({950, 320});
            // The button is still down when the transition ends, so the release after the loop
            // must not count as a click on the new screen.
            Host().Press({480, 320});
            Host().Wait(100);
        }
        Host().Release({480, 320});
        EXPECT_THAT(Trail(), testing::Not(testing::HasSubstr("click"))) << kind;
        Host().Click({480, 320});
        EXPECT_EQ(Trail(), "b.click");
    }
}

TEST_F(ScreenTest, ARefusedScreenLeavesNothingBehind)
{
    ShowFirst();
    Change(ScreenManager::ROLLOVER);
    {
        // The inner block drops the test's own reference. The timer, the tween and the listener
        // each point at the screen and would show in the trail if one of them lived on.
        const auto refused = New<Screen>(*this, "c", RED);
        refused->timer = Timer::Every(10, Hear("tick"));
        Tween::Of(refused->ChildAt(0), 5).To(Property::X, 1).OnUpdate(Note("tween"));
        EventManager::addStaticListener("STATS_CHANGED", {refused.Get(), &Screen::redraw});
        Manager().changeSceneWithTransition(*refused, ScreenManager::FADE, 0.1, Ease::Linear);
    }
    EventManager::StaticDispatchEvent("STATS_CHANGED");
    EXPECT_EQ(Hosts::Driver(Host(), ScreenManager::IsBetweenScreens).Execute("until b"), "ok");
    EXPECT_EQ(Trail(), "a.unload*500 b.load*500 b.update*1000");
    // No deadline is left, so neither the timer nor the tween is still waiting.
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER);
}

TEST_F(ScreenTest, AStepAskedForDuringATransitionRunsWhenItEnds)
{
    ShowFirst();
    Manager().AfterTransition(Note("at once"));
    EXPECT_EQ(Trail(), "at once");

    Change(ScreenManager::ROLLOVER);
    // Runs at 1000 ms and starts a fade of 0.5 s, so the step queued behind it has to wait until
    // 1500 ms.
    Manager().AfterTransition(Callback<>::Unowned([this] {
        Write("c asked" + std::to_string(Now()));
        Manager().changeSceneWithTransition(*New<Screen>(*this, "c", RED), ScreenManager::FADE, 0.5, Ease::Linear);
    }));
    Manager().AfterTransition(Note("after c"));
    Host().Wait(1000);
    EXPECT_EQ(Trail(), "a.unload*500 b.load*500 b.update*1000 c asked1000");
    Host().Wait(500);
    EXPECT_EQ(Trail(), "c.load*1500 b.unload*1500 c.update*1500 after c")
        << "A step that starts a transition keeps the next waiting for its end.";
}

TEST_F(ScreenTest, ATransitionEndsEvenWhenItsScreensFail)
{
    ShowFirst()->isBroken = true;
    Change(ScreenManager::ROLLOVER)->isBroken = true;
    Host().Wait(1000);
    // One entry for each step that threw: a.unload, b.load and b.update.
    EXPECT_EQ(TakeLog().size(), 3U);
    EXPECT_FALSE(Manager().InTransition());
    EXPECT_EQ(ColorAt(480, 320), BLUE);
}

TEST_F(ScreenTest, MisuseIsToldPlainly)
{
    // Fulfils the interface without being a display object, so it compiles as a scene but cannot
    // be shown.
    struct Abstract : IGameScreen
    {
        void update() override {}
        void redraw() override {}
        void load() override {}
        void unload() override {}
    } abstract;

    EXPECT_FALSE(ScreenManager::IsBetweenScreens());
    EXPECT_EQ(ErrorOf(Manager), "Error: Set sceneContainer first");
    // This container hangs on no stage, so the manager can be had but getStage fails.
    ScreenManager::setSceneContainer(*New<Sprite>());
    EXPECT_EQ(ErrorOf([] { Manager().getStage(); }), "Error: Cant get stage from container.");
    const std::string text = "Error: game scenes must be of type DisplayObject and scene container must be set.";
    EXPECT_EQ(ErrorOf([&] { Manager().changeScene(abstract); }), text);
    EXPECT_EQ(ErrorOf([&] { Manager().changeSceneWithTransition(abstract, "UP", 1, Ease::Linear); }), text);

    Change(ScreenManager::ROLLOVER);
    Host().Wait(1000);
    EXPECT_EQ(Trail(), "b.load*500 b.update*1000") << "The very first screen may roll in too.";
}

} // namespace

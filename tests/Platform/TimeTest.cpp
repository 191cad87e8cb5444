/*
 * Checks timers, frames, delayed calls, input, the date and random numbers against the simulated
 * clock. Tests move it with Wait, or with Stall for one long gap that the loop must catch up on,
 * and listeners stamp the trail with the time they see. Timers count in milliseconds, tweens in
 * seconds, and a second has 60 frames.
 */
#include "tests/Support/RunTest.h"

#include "platform/Core/Random.h"
#include "platform/Core/Timer.h"
#include "platform/Data/Date.h"
#include "platform/Tweens/Tween.h"

namespace {

using namespace Platform;
using namespace Tests;

struct TimeTest : RunTest
{
    Listener Stamp(const std::string& word)
    {
        // The time is read when the listener runs, so a stamp shows the simulated moment of the
        // event.
        return Listener::Unowned([this, word] { Write(word + "@" + std::to_string(Now())); });
    }
};

TEST_F(TimeTest, AStallSkipsPicturesButNoTickAndNoFrame)
{
    const auto box = AddBox(TheStage(), {0, 0, 10, 10});
    box->AddListener(Events::FRAME, {box.Get(), [&] { box->SetX(box->X() + 1); }});
    const auto slow = Timer::Every(400, Stamp("slow"));
    const auto once = Timer::After(500, Stamp("once"));
    Ref<Timer> chained;
    // Runs at 100 ms, in the middle of the catch-up. The new timer must count from there and fire
    // at 850, not 750 after the stall ends.
    Tween::DelayedCall(*box, 0.1, {box.Get(), [&] { chained = Timer::After(750, Stamp("chained")); }});
    Host().Window().isWatched = true;

    Host().Stall(1000);
    EXPECT_EQ(Trail(), "slow@400 once@500 slow@800 chained@850");
    EXPECT_EQ(box->X(), 60);
    EXPECT_EQ(Host().Window().picturesShown, 1);
}

TEST_F(TimeTest, ANightsSleepKeepsEveryTickButOnlyItsLastMinuteOfFrames)
{
    int frames = 0;
    TheStage().AddListener(Events::FRAME, {&TheStage(), [&] { ++frames; }});
    const auto timer = Timer::Every(1000, nullptr);
    Host().Stall(Millis{8} * 3600 * 1000);
    EXPECT_EQ(timer->TickCount(), 8 * 3600);
    // Sixty seconds of 60 frames, while the timer above gets all 28,800 of its ticks.
    EXPECT_EQ(frames, 60 * 60);
}

TEST_F(TimeTest, ATimerCountsItsRepeatsAndANewDelayFromNow)
{
    const auto timer = New<Timer>(100, 3);
    timer->AddListener(Events::TICK, Stamp("tick"));
    timer->AddListener(Events::COMPLETE, Stamp("done"));
    timer->Start();
    Host().Wait(150);
    // At 150 the count starts over, giving a tick at 350. Stop at 400 drops the one due at 550,
    // and Start at 1000 leads to the third and last at 1200.
    timer->SetDelay(200);
    Host().Wait(250);
    timer->Stop();
    Host().Wait(600);
    timer->Start();
    Host().Wait(5000);
    EXPECT_EQ(Trail(), "tick@100 tick@350 tick@1200 done@1200");
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimeTest, TheLoopSleepsUntilTheNextThingIsDue)
{
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER);
    Tween::DelayedCall(TheStage(), 5, nullptr);
    EXPECT_EQ(Host().Loop().NextDeadline(), 5000);

    const Listener listener = Hear("frame");
    TheStage().AddListener(Events::FRAME, listener);
    // A sixtieth of a second is 16.67 ms, rounded up to a whole millisecond.
    EXPECT_EQ(Host().Loop().NextDeadline(), 17);
    TheStage().RemoveListener(Events::FRAME, listener);
    Host().Wait(20);
    EXPECT_EQ(Host().Loop().NextDeadline(), 5000);
}

TEST_F(TimeTest, InputAfterASleepHappensAtTheNewTime)
{
    TheStage().AddListener(Events::PRESS, Stamp("press"));
    // Queued before the clock moves, but handled after it.
    Host().Loop().Send(Input::PointerDown());
    Host().Stall(7000);
    EXPECT_EQ(Trail(), "press@7000");
    EXPECT_EQ(Date::Now(), Date(Hosts::HeadlessHost::START_DATE + 7000));
}

TEST_F(TimeTest, ASeedRepeatsARun)
{
    const auto drawsWith = [&](std::uint64_t seed) {
        Restart({.seed = seed});
        std::vector<double> draws(100);
        std::generate(draws.begin(), draws.end(), Random::Next);
        return draws;
    };
    const std::vector<double> draws = drawsWith(5);
    EXPECT_THAT(draws, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(1))));
    EXPECT_EQ(drawsWith(5), draws);
    EXPECT_NE(drawsWith(6), draws);
}

} // namespace

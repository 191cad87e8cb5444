/*
 * Plays tweens and timelines on the simulated clock and checks values, takeovers and callbacks.
 * Each test builds tweens on a target, lets time pass with Wait, then compares the target's
 * properties with the easing curve and the trail with the moments of completion. Durations are in
 * seconds, stamps in milliseconds.
 */
#include "tests/Support/RunTest.h"

#include "platform/Tweens/Timeline.h"

namespace {

using namespace Platform;
using namespace Tests;

// Adds a plain member, to show that a tween can drive one through a member pointer as well as a
// built-in property.
struct Counter : Sprite
{
    double amount = 0;
};

struct TweenTest : RunTest
{
    Callback<> Stamp(const std::string& word)
    {
        return Callback<>::Unowned([this, word] { Write(word + "@" + std::to_string(Now())); });
    }

    Ref<Counter> target = New<Counter>();
};

TEST(Eases, PassThroughTheirKnownPoints)
{
    // Each row holds the easing, the share of time passed and the share of the way covered. For
    // QuadInOut at 0.75 that is 1 - 2 * 0.25 * 0.25 = 0.875.
    const std::tuple<Easing, double, double> cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::QuadIn, 0.5, 0.25},
        {Ease::QuadOut, 0.5, 0.75},
        {Ease::QuadInOut, 0.75, 0.875},
        {Ease::QuintInOut, 0.25, 0.015625},
        {Ease::CircOut, 0.4, 0.8},
        {Ease::ElasticOut, 0.15, 1.3536},
        {Ease::BounceOut, 1 / 2.75, 1},
        {Ease::BounceOut, 1.5 / 2.75, 0.75},
        {Ease::BounceOut, 2.25 / 2.75, 0.9375},
    };
    for (const auto& [easing, time, share] : cases) {
        EXPECT_NEAR(easing(time), share, 1e-4) << time;
        // The ends are compared exactly, since a finished tween must land on its value without
        // rounding.
        EXPECT_EQ(easing(0), 0);
        EXPECT_EQ(easing(1), 1);
    }
}

TEST_F(TweenTest, EndsExactlyOnTimeAndOnItsValues)
{
    target->amount = 0.7;
    int updates = 0;
    Tween::Of(*target, 1.005)
        .To(&Counter::amount, 0.1)
        .From(Property::Y, -100)
        .OnUpdate({target.Get(), [&] { ++updates; }})
        .OnComplete(Stamp("done"));
    // From puts the start value on at once and runs to the value the property had before, here 0.
    EXPECT_EQ(target->Y(), -100);
    Host().Wait(500);
    EXPECT_NEAR(target->Y(), -25, 0.5) << "The default is a quadratic ease-out.";

    Host().Wait(2000);
    EXPECT_EQ(target->amount, 0.1);
    EXPECT_EQ(target->Y(), 0);
    // Sixty frames up to 1000 ms, and a last update at 1005.
    EXPECT_EQ(updates, 61);
    EXPECT_EQ(Trail(), "done@1005");
    // The stage is not a Counter, so it has no such member to tween.
    EXPECT_THROW(Tween::Of(TheStage(), 1).To(&Counter::amount, 1), Error);
}

TEST_F(TweenTest, ANewerTweenTakesOverOnlyTheSameProperty)
{
    Tween::Of(*target, 2).To(Property::X, 200).To(Property::Y, 200).Eased(Ease::Linear).OnComplete(Stamp("both"));
    Tween::Of(*target, 2).To(&Counter::amount, 50).OnComplete(Stamp("replaced"));
    Host().Wait(1000);
    Tween::Of(*target, 0.5).To(Property::X, 0).To(&Counter::amount, -5).Eased(Ease::Linear);
    Host().Wait(250);
    // X stood at 100 when the new tween took it over, and is half way to 0 after 250 of 500 ms.
    // The first tween keeps Y and still completes; the second lost its only property and stays
    // silent.
    EXPECT_EQ(target->X(), 50);

    Host().Wait(2000);
    EXPECT_EQ(target->Position(), (Point{0, 200}));
    EXPECT_EQ(target->amount, -5);
    EXPECT_EQ(Trail(), "both@2000");
}

TEST_F(TweenTest, AnOlderTweenYieldsWhenItsDelayIsOver)
{
    // Its delay ends at 500 ms, when the later tween already holds X, so it gives way and does not
    // complete.
    Tween::Of(*target, 1, 0.5).To(Property::X, 100).OnComplete(Note("older"));
    Tween::Of(*target, 2).To(Property::X, -7).OnComplete(Note("newer"));
    Host().Wait(5000);
    EXPECT_EQ(target->X(), -7);
    EXPECT_EQ(Trail(), "newer");
}

TEST_F(TweenTest, ReversesFromItsEndOrFromHalfWay)
{
    target->SetX(10);
    const Ref<Tween> walk = &Tween::Of(*target, 1).To(Property::X, 110).OnComplete(Stamp("there"));
    walk->OnReverseComplete(Stamp("back"));
    Host().Wait(3000);
    walk->Reverse();
    Host().Wait(500);
    // Going back follows the same ease-out curve: half the time leaves 0.75 of the way, 10 + 75.
    EXPECT_EQ(target->X(), 85);
    Host().Wait(500);
    EXPECT_EQ(target->X(), 10);

    // From the start this runs forwards again. Turned round after 300 ms, it needs another 300 to
    // get back, from 4300 to 4600.
    walk->Reverse();
    Host().Wait(300);
    walk->Reverse();
    Host().Wait(5000);
    EXPECT_EQ(Trail(), "there@1000 back@4000 back@4600");
}

TEST_F(TweenTest, AKilledTweenStopsWhereItIsAndSaysNothing)
{
    const auto other = New<Counter>();
    // Hung on the other sprite, so that it is not among the tweens it kills. It was made before
    // the call due at the same moment, which therefore stays silent.
    Tween::DelayedCall(*other, 0.5, {target.Get(), [&] { Tween::KillAllOf(*target); }});
    Tween::Of(*target, 1).To(Property::X, 100).Eased(Ease::Linear).OnComplete(Note("moved"));
    Tween::DelayedCall(*target, 0.5, Note("called"));
    Tween::Of(*other, 1).To(Property::X, 100).OnComplete(Note("other"));
    Host().Wait(2000);
    EXPECT_EQ(target->X(), 50);
    EXPECT_EQ(Trail(), "other");
}

TEST_F(TweenTest, ATimelineStaggersAndCompletesOnce)
{
    const auto late = New<Counter>();
    Timeline timeline(*target);
    timeline.Insert(*target, 1, 0).To(Property::X, 100).OnComplete(Stamp("first"));
    timeline.Insert(*late, 1, 0.05).From(Property::ALPHA, 0);
    // Must take its start value when its turn comes: X is 0 now but 100 after the first second,
    // and so 50 at 1500 ms.
    timeline.Insert(*target, 1, 1).To(Property::X, 0).Eased(Ease::Linear);
    // Appended behind the latest end, 2 s, so it finishes at 2.5 s together with the whole
    // timeline.
    timeline.Append(*late, 0.5).To(Property::X, 7).OnComplete(Stamp("last"));
    timeline.OnComplete(Stamp("all"));

    Host().Wait(50);
    EXPECT_EQ(late->Alpha(), 0);
    Host().Wait(1450);
    EXPECT_EQ(target->X(), 50);
    Host().Wait(5000);
    EXPECT_EQ(Trail(), "first@1000 last@2500 all@2500");

    Timeline killed(*target);
    killed.Append(*target, 1).To(Property::X, 9);
    killed.OnComplete(Note("killed"));
    killed.Kill();
    Host().Wait(2000);
    EXPECT_EQ(target->X(), 0);
    EXPECT_EQ(Trail(), "");
}

} // namespace

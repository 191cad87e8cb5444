/*
 * Pins down when objects die and which callbacks may still run afterwards. Several cases hang
 * listeners, timers, tweens or loads on a Sprite or Witness, drop or remove that object, and then
 * drive time and clicks through Host(). What ran is read from a call counter or from the words
 * that Write, Hear and Note leave for Trail(). Host().Wait(0) ends the current turn, which is when
 * dropped objects are really destroyed.
 */
#include "tests/Support/CannedHttp.h"
#include "tests/Support/RunTest.h"

#include "platform/Core/Application.h"
#include "platform/Core/Timer.h"
#include "platform/Net/HttpLoader.h"
#include "platform/Tweens/Tween.h"

namespace {

using namespace Platform;
using namespace Tests;
using LifetimeTest = RunTest;

/// Writes to its own memory when called, which the sanitizers would catch were it gone.
struct Witness : Sprite
{
    explicit Witness(int& allCalls) : calls(allCalls) {}
    void Count()
    {
        ++calls;
        scratch.push_back(calls);
    }
    void Other() {}

    // The counter belongs to the test and can be shared by several witnesses, while scratch shows
    // how often this one object was called.
    int& calls;
    std::vector<int> scratch;
};

TEST_F(LifetimeTest, AnObjectIsGoneAtOnceAndDestroyedAtTheEndOfTheTurn)
{
    // Ends the turn first, so that objects already dropped but not yet destroyed do not inflate
    // the starting count.
    Host().Wait(0);
    const std::size_t before = Object::LiveCount();
    auto parent = New<Sprite>();
    const Weak<Sprite> child = parent->AddChild(New<Sprite>());
    const Weak<Sprite> weak = parent;

    parent = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_THROW(weak->X(), Error);
    // The dropped parent and the child it held both stay in memory until the turn ends.
    EXPECT_EQ(Object::LiveCount(), before + 2);

    Host().Wait(0);
    EXPECT_FALSE(child);
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(LifetimeTest, AChildSurvivesBetweenTwoParents)
{
    Sprite& child = *AddBox(TheStage(), {0, 0, 10, 10});
    const Weak<Sprite> weak = &child;
    child.OnClick({&child, [this] { Write("old"); }});
    // From here to AddChild no parent holds the child. It lives on because destruction waits for
    // the end of the turn, and its first listener stays with it.
    child.RemoveFromParent();
    child.OnClick({&child, [this] { Write("new"); }});
    TheStage().AddChild(child);
    Host().Click({5, 5});
    EXPECT_TRUE(weak);
    EXPECT_EQ(Trail(), "old new");
}

TEST_F(LifetimeTest, AConstructorMayHandOutThisAndThenFail)
{
    struct Screen : Sprite
    {
        Screen(Ref<Sprite>& holder, bool fails)
        {
            holder = this;
            TheStage().AddChild(*this);
            Tween::Of(*this, 1).To(Property::X, 5);
            if (fails)
                throw Error("broken");
        }
    };
    Ref<Sprite> holder;
    New<Screen>(holder, false);
    Host().Wait(1000);
    EXPECT_EQ(holder->X(), 5);

    EXPECT_THROW(New<Screen>(holder, true), Error);
    // The failed object had already put itself into holder, onto the stage and into a tween.
    // Holder must come out empty, and the one child left is the first screen, which the stage kept
    // when holder was reassigned.
    Host().Wait(1000);
    EXPECT_FALSE(holder);
    EXPECT_EQ(TheStage().ChildCount(), 1U);
}

TEST_F(LifetimeTest, AHandlerMayRemoveItsObjectItsParentAndALaterListener)
{
    int calls = 0;
    Witness& window = *TheStage().AddChild(New<Witness>(calls));
    Witness& button = *window.AddChild(New<Witness>(calls));
    AddBox(button, {0, 0, 50, 50});
    const Weak<Witness> weak = &button;
    const Listener later = Hear("later");

    button.OnClick({&button, [&] {
                        button.RemoveListener(Events::CLICK, later);
                        button.OnClick(Hear("added"));
                        for (int twice = 0; twice < 2; ++twice) {
                            button.RemoveFromParent();
                            window.RemoveFromParent();
                        }
                        button.Count();
                        window.Count();
                    }});
    button.OnClick(later);
    TheStage().OnClick(Hear("stage"));

    Host().Click({10, 10});
    // Only the two Count calls inside the handler raise the counter. Neither "later", removed
    // before its turn, nor "added", registered during the click, is heard, yet the stage is,
    // although the button has left it by then.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Trail(), "stage");
    EXPECT_FALSE(weak);
}

TEST_F(LifetimeTest, NothingReachesAnOwnerThatHasGone)
{
    CannedHttp network;
    Restart(network.Settings());
    int calls = 0;
    auto owner = New<Witness>(calls);
    Witness* const raw = owner.Get();

    // This timer is still held after its listener's owner has gone, so it needs the Stop below
    // before the loop has no deadline left.
    const auto keptElsewhere = Timer::Every(10, {raw, &Witness::Count});
    auto ownTimer = Timer::Every(10, Hear("tick"));
    Tween::Of(*owner, 1).To(Property::X, 9).OnUpdate(Note("update")).OnComplete(Note("complete"));
    // The target is the stage, which lives on; the call is dropped because its callback belongs to
    // raw.
    Tween::DelayedCall(TheStage(), 1, {raw, [raw] { raw->Count(); }});
    owner->AddListener(Events::FRAME, Hear("frame"));
    TheStage().OnClick({raw, &Witness::Count});
    HttpLoader::Start({.request = {"https://a/ok"}, .onComplete = {raw, &Witness::Count}});
    HttpLoader::Start({.request = {"https://a/never"}, .onFailure = {raw, &Witness::Count}});

    owner = nullptr;
    ownTimer = nullptr;
    network.Answer("ok", {200});
    Host().Click({1, 1});
    // A minute also covers the time-out of the request that is never answered, so its failure
    // callback would have had its chance to run.
    Host().Wait(60'000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Trail(), "");
    keptElsewhere->Stop();
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER);
}

TEST_F(LifetimeTest, WhatIsInAClosedWindowHearsNoFurtherReply)
{
    CannedHttp network;
    Restart(network.Settings());
    int calls = 0;
    Sprite& window = *TheStage().AddChild(New<Sprite>());
    Witness& panel = *window.AddChild(New<Witness>(calls));
    HttpLoader::Start({.request = {"https://a/1"}, .onComplete = {&window, &Sprite::RemoveFromParent}});
    HttpLoader::Start({.request = {"https://a/2"}, .onComplete = {&panel, &Witness::Count}});
    network.Answer("1", {200});
    network.Answer("2", {200});
    Host().Wait(0);
    EXPECT_EQ(calls, 0);
}

TEST_F(LifetimeTest, ListenersAreKnownByOwnerAndFunction)
{
    int calls = 0;
    const auto first = New<Witness>(calls);
    const auto second = New<Witness>(calls);
    EventDispatcher bus;
    // Adding the same owner and function twice leaves one listener, so the first dispatch counts 2
    // and not 3. Removing a pair that was never added changes nothing.
    for (const auto& owner : {first, first, second})
        bus.AddListener("news", {owner.Get(), &Witness::Count});
    bus.RemoveListener("news", {first.Get(), &Witness::Other});
    bus.Dispatch("news");
    EXPECT_EQ(calls, 2);

    bus.RemoveListener("news", {first.Get(), &Witness::Count});
    bus.Dispatch("news");
    EXPECT_EQ(second->scratch.size(), 2U);
    EXPECT_EQ(first->scratch.size(), 1U);
}

TEST_F(LifetimeTest, AnUncaughtErrorEndsOnlyItsOwnCallback)
{
    const auto fail = [] { Ref<Sprite>()->SetX(1); };
    Application::Current().AddListener(Events::UNCAUGHT_ERROR, Hear("reported"));
    const auto timer = Timer::After(5, fail);
    timer->AddListener(Events::TICK, Hear("next"));
    // Tweens count in seconds and timers in milliseconds, so 0.01 falls due at 10, after the timer
    // at 5. Each failure is reported, and the callbacks behind it still run, even on the same
    // timer.
    Tween::DelayedCall(TheStage(), 0.01, fail);
    Tween::DelayedCall(TheStage(), 0.01, Note("after"));

    Host().Wait(10);
    EXPECT_EQ(Trail(), "reported next reported after");
    EXPECT_THAT(TakeLog(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("there is none"))));
}

} // namespace

/*
 * Checks the shared event bus and the registry that records which listeners were added to which
 * dispatcher. Listeners write a word when they run, so the trail shows who heard an event and in
 * what order. The registry is then read through its map and its traces, which can differ from what
 * the dispatchers themselves still hold. Wait(0) gives the loop a turn, after which records of
 * destroyed objects are gone.
 */
#include "tests/Support/RunTest.h"

#include "engine/Managers/EventManager/EventManager.h"

namespace {

using namespace TidbitEngine;
using namespace TidbitEngine::EventManager;
using namespace Tests;
using EventManagerTest = RunTest;

TEST_F(EventManagerTest, TheBusRunsEachListenerOnceByPriority)
{
    // Kept in a variable because adding it twice and removing it later both depend on its being
    // the same listener.
    const Listener first = Hear("first");
    addStaticListener("STATS_CHANGED", first);
    addStaticListener("STATS_CHANGED", first);
    addStaticListener("STATS_CHANGED", Hear("second"));
    // Priority 1 runs ahead of the default, although it was added later.
    addStaticListener("STATS_CHANGED", Hear("urgent"), false, 1);
    addStaticListener(ObjectEvent::RESULT,
                      {&TheStage(), [&](Event& event) { Write(event.As<ObjectEvent>().clone().result.ToText()); }});

    StaticDispatchEvent("UNHEARD");
    StaticDispatchEvent("STATS_CHANGED");
    removeStaticListener("STATS_CHANGED", first);
    StaticDispatchEvent("STATS_CHANGED");
    ResultsDispatchEvent(42);
    EXPECT_EQ(Trail(), "urgent first second urgent second 42");
}

TEST_F(EventManagerTest, TheRegistryRecordsStrikesAndTraces)
{
    auto sprite = New<Sprite>();
    const Listener twice = Hear("twice");
    const Listener over = Hear("over");
    addEventListeners(*sprite, {{"click", twice}, {"click", twice}, {"over", over}});
    // The last argument keeps this one out of the registry, so neither the count of 3 nor the
    // trace includes it.
    addEventListener(*sprite, "unregistered", over, false, 0, false);
    EXPECT_EQ(getMap().at(0).numListeners(), 3U);
    EXPECT_EQ(deepTrace(),
              "Sprite has 2 listeners \n\t2 listeners of click, 1 listeners of over\n\nTotal Listeners: 2");

    // One call strikes both records of the repeated listener.
    removeEventListener(*sprite, "click", twice);
    // The last false strikes the record alone: the sprite still runs the listener, which is why
    // "over" is heard below.
    removeEventListener(*sprite, "over", over, false, false);
    sprite->Dispatch("click");
    sprite->Dispatch("over");
    EXPECT_EQ(Trail(), "over");
    EXPECT_EQ(objectTrace(*sprite), "Sprite has no listeners in EventManager (or gc got it)\n");

    addEventListener(*sprite, "click", twice);
    // The registry must not keep its dispatchers alive, so dropping this reference ends the sprite
    // and then its record.
    sprite = nullptr;
    Host().Wait(0);
    EXPECT_TRUE(getMap().empty());
}

TEST_F(EventManagerTest, ARecordOutlastsAChangeOfParentButNotItsListenersOwners)
{
    Sprite& pin = *TheStage().AddChild(New<Sprite>());
    for (int i = 0; i < 3; ++i) {
        // The new sprite owns the listener and is gone when the statement ends, so its record must
        // go as well.
        addEventListener(pin, "click", {New<Sprite>().Get(), &Sprite::RemoveChildren});
        Host().Wait(0);
    }
    pin.RemoveFromParent();
    addEventListener(pin, "click", Hear("click"));
    cleanUp();
    TheStage().AddChild(pin);
    // Being off the stage during cleanUp() did not cost the pin its record. The size is asserted
    // because the next line reads the first entry.
    ASSERT_EQ(getMap().size(), 1U);
    EXPECT_EQ(getMap()[0].types.at(0).listeners.size(), 1U);
}

TEST_F(EventManagerTest, ListenersAreClearedByDispatcherTypeOrFunction)
{
    const auto a = New<Sprite>();
    const auto b = New<Sprite>();
    const Listener x = Hear("x");
    const Listener y = Hear("y");
    const auto heardAfter = [&](const EventDispatcher* dispatcher, std::string_view type, const Listener& listener) {
        // Clears what the previous case left, so each case starts from the same four listeners.
        removeAllListeners();
        addEventListeners(*a, {{"click", x}, {"over", y}});
        addEventListeners(*b, {{"click", y}, {"click", x}});
        removeAllListeners(dispatcher, type, listener);
        a->Dispatch("click");
        a->Dispatch("over");
        // Separates what a heard from what b heard.
        Write("|");
        b->Dispatch("click");
        return Trail();
    };
    // An empty type or a null argument does not narrow the choice. In the last case x goes from a,
    // where it comes first under click, and stays on b, where it follows y.
    EXPECT_EQ(heardAfter(a.Get(), "", nullptr), "| y x");
    EXPECT_EQ(heardAfter(nullptr, "click", nullptr), "y |");
    EXPECT_EQ(heardAfter(nullptr, "", x), "y | y x");
}

} // namespace

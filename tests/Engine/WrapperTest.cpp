/*
 * Checks the wrappers around clips and sprite sheets: building and destroying one, playing a label
 * up to its end label, and copying tiles. The animation tests rest on exact times, stamped by
 * callbacks as label@milliseconds. All of them use one small clip description that the fixture
 * restarts the run with.
 */
#include "tests/Support/RunTest.h"

#include "engine/DisplayObjects/AnimatedMC.h"
#include "engine/DisplayObjects/BaseSprite.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;

struct WrapperTest : RunTest
{
    WrapperTest()
    {
        // The frame counts set the expected times: Punch's 6 frames take 100 ms and Death's 12
        // take 200 ms.
        Restart({}, {{"Clips/Fighter.json", R"({"bounds": [0, 0, 101, 60], "timeline": [
            {"label": "Idle", "frames": 10, "loop": true},
            {"label": "Punch", "endLabel": "PunchEnd", "frames": 6},
            {"label": "Death", "endLabel": "DeathEnd", "frames": 12}]})"}});
    }

    Callback<> Stamp(const Clip& clip)
    {
        return {&TheStage(), [&] { Write(std::string(clip.CurrentLabel()) + "@" + std::to_string(Now())); }};
    }
};

TEST_F(WrapperTest, HoldsOneInstanceUnderItsClassName)
{
    const auto fighter = TheStage().AddChild(New<AnimatedMC>("Fighter", true));
    fighter->DisplayObj()->SetScale(2);
    EXPECT_EQ(fighter->Name(), "Fighter");
    // Half of 101 is cut to the whole number 50, and the doubled scale does not change it. The
    // position keeps the fraction: -50.5 and -30 centre the clip.
    EXPECT_EQ(fighter->HalfWidth(), 50);
    EXPECT_EQ(fighter->Clip()->Position(), (Point{-50.5, -30}));

    // Called twice to show that a repeated call changes nothing. The wrapper stays on the stage
    // and still gives its clip.
    fighter->destroy();
    fighter->destroy();
    EXPECT_EQ(fighter->Name(), "");
    EXPECT_TRUE(!fighter->DisplayObj() && fighter->Clip() && fighter->IsOnStage());
    EXPECT_EQ(fighter->ChildCount(), 0U);

    EXPECT_FALSE(New<AnimatedMC>("GoldFish")->Animation());
    EXPECT_THROW(New<BaseSprite>("Unicorn"), Error);
}

TEST_F(WrapperTest, PlayingOnceStopsOnTheEndLabelAndCallsBackOnce)
{
    const auto fighter = New<AnimatedMC>("Fighter");
    MovieClipController& animation = *fighter->Animation();
    const Clip& clip = *fighter->Clip();
    // The clip has no label "Kick", so the call is ignored and its callback must not reach the
    // trail.
    animation.playOnce("Kick", "PunchEnd", Note("never"));
    // Death is started from inside Punch's callback. It begins at 100 and lasts 200, so it ends at
    // 300.
    animation.playOnce("Punch", "PunchEnd", {fighter.Get(), [&] {
                                                 Stamp(clip)();
                                                 animation.playOnce("Death", "DeathEnd", Stamp(clip));
                                             }});
    Host().Stall(1000);
    EXPECT_EQ(Trail(), "PunchEnd@100 DeathEnd@300");
    animation.playFrameLabel("Kick");
    EXPECT_EQ(clip.CurrentLabel(), "DeathEnd");
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER);

    animation.playFrameLabel("Punch");
    Host().Wait(1000);
    EXPECT_EQ(Trail(), "");
    // Unlike playOnce, playFrameLabel does not stop at the end label.
    EXPECT_TRUE(clip.IsPlaying());
}

TEST_F(WrapperTest, AnInterruptedWatcherWaitsForItsLabel)
{
    const auto fighter = New<AnimatedMC>("Fighter");
    fighter->Animation()->playOnce("Punch", "PunchEnd", Stamp(*fighter->Clip()));
    fighter->Animation()->playFrameLabel("Idle");
    Host().Wait(1000);
    fighter->Animation()->playFrameLabel("Punch");
    Host().Wait(1000);
    // Idle loops without reaching PunchEnd, so the watcher lasts through the first 1000 ms and
    // fires 100 ms into the new Punch.
    EXPECT_EQ(Trail(), "PunchEnd@1100");
}

TEST_F(WrapperTest, TilesAreCopiedFromASheet)
{
    using Values = std::vector<std::uint32_t>;
    const Values sheet{0xFF000001, 0xFF000002, 0xFF000003, 0};
    const auto bitmap = New<Bitmap>(New<PixelBuffer>(2, 2));
    bitmap->Buffer()->WritePixels(sheet);
    const auto tiles = TheStage().AddChild(New<SpriteSheetController>(*bitmap, 1, 1));
    EXPECT_EQ(ColorAt(0, 0), 1U);

    const auto first = tiles->drawTile(2);
    EXPECT_EQ(tiles->drawTile(3)->ReadPixels(), Values{0});
    // Read only after tile 3 was drawn, which shows that each call gives its own buffer.
    EXPECT_EQ(first->ReadPixels(), Values{sheet[2]});
    // The board is as wide as its longest row, 3. In the second row, index 99 lies beyond the
    // sheet and the third cell is missing, so both stay 0.
    EXPECT_EQ(tiles->tileBoard({{1, 0, 2}, {2, 99}})->ReadPixels(),
              (Values{sheet[1], sheet[0], sheet[2], sheet[2], 0, 0}));
    EXPECT_EQ(ColorAt(2, 0), 3U);
}

} // namespace

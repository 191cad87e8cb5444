/*
 * Checks how clip files in JSON and SVG pictures become display objects, how their timelines play,
 * and how faulty files are reported. The first two tests go through the assets of the game itself,
 * while the others restart the run with small assets written here as text. Clips are then driven
 * from outside: the host advances time or sends input, and the test reads back bounds, pixels,
 * labels or the log. Time moves when the host is told to wait or stall, so frame counts are exact.
 */
#include "tests/Support/RunTest.h"

#include "platform/Clips/Clip.h"
#include "platform/Clips/ClipLibrary.h"
#include "platform/Core/Assets.h"
#include "platform/Core/Frames.h"
#include "platform/Display/CheckBox.h"
#include "platform/Render/Renderer.h"
#include "platform/Text/TextField.h"
#include "platform/Tweens/Tween.h"

namespace {

using namespace Platform;
using namespace Tests;

// The picture measures 10 by 10 whatever the circle covers. The tests below take their numbers
// from that size.
constexpr Asset DOT{"Art/Parts/dot.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle r="9"/></svg>)"};

// Each child probes one way of building: a plain fill, a picture with borrowed art, another clip
// mirrored by scaleX, a nested group with an input field, and a check box. GoldFish is not defined
// here, so it has to come from the game's own assets, which stay available beside the ones handed
// to Restart.
constexpr Asset PANEL{"Clips/Tests/Panel.json", R"({"children": [
    {"name": "bg", "fill": "112233", "width": 300, "height": 200},
    {"name": "bar", "picture": "Parts/dot", "x": 5, "width": 80, "height": 8},
    {"name": "icon", "clip": "GoldFish", "x": 20, "y": 30, "width": 50, "height": 50, "scaleX": -1},
    {"name": "holder", "y": 100, "children": [
        {"name": "tf", "text": "Hello", "width": 90, "height": 30, "size": 18, "align": "center", "input": true}]},
    {"name": "ChkBox", "checkBox": "Parts/dot", "mark": "Parts/dot", "x": 200}]})"};

// Key frames count from the start of their own move, and frame 0 is the rest pose given under
// children. Idle therefore carries the body from 0 up to 2 and back to 0 over four frames, then
// loops. Punch runs on into Death, which stops the clip.
constexpr Asset BOXER{"Clips/Boxer.json", R"({
    "bounds": [0, 0, 40, 60],
    "children": [{"name": "body", "children": [{"name": "arm", "picture": "Parts/dot", "x": 20, "pivot": [0, 5]}]}],
    "timeline": [
        {"label": "Idle", "frames": 4, "loop": true, "keys": {
            "body": [{"frame": 2, "y": 2, "ease": "linear"}, {"frame": 4, "y": 0, "ease": "linear"}]}},
        {"label": "Punch", "endLabel": "PunchEnd", "frames": 2, "keys": {
            "arm": [{"frame": 1, "rotation": 90}, {"frame": 2, "x": 120, "ease": "linear"}]}},
        {"label": "Death", "frames": 1, "stop": true, "keys": {"arm": [{"frame": 1, "visible": false}]}}]})"};

// Starts the run again with the three assets above. A test that calls Restart itself has to hand
// over what it uses once more, as the broken-file test does with DOT.
struct ClipTest : RunTest
{
    ClipTest() { Restart({}, {DOT, PANEL, BOXER}); }

    // Waits exactly until the next beat is due, so that one call advances a playing clip by one
    // frame.
    void NextFrame() { Host().Wait(Frames::Next() - Now()); }
};

TEST_F(RunTest, EveryClipOfTheGameBuildsAndShowsSomething)
{
    // Taken while the stage is still empty, as the picture each clip must differ from.
    const std::vector<std::uint32_t> blank = ScreenPixels();
    // Without this the loop would pass by having nothing to check.
    ASSERT_FALSE(Assets::Current().ClipClasses().empty());
    for (const auto& [className, file] : Assets::Current().ClipClasses()) {
        SCOPED_TRACE(file->path);
        const auto clip = TheStage().AddChild(Clip::Create(className));
        // Brings the top left corner of the clip's bounds to the stage origin, since art drawn at
        // negative coordinates would otherwise lie off screen.
        clip->SetPosition(-clip->OwnBounds().x, -clip->OwnBounds().y);
        // An empty stage is black, so purely black art could not be told from it. Raising red
        // makes it visible.
        clip->SetColors({.redOffset = 255});
        // Looks at the middle of the timeline, as a first frame may be empty. One frame gives (1 +
        // 1) / 2 = 1, and ten give 5.
        clip->StopAt((clip->FrameCount() + 1) / 2);
        EXPECT_FALSE(ScreenPixels() == blank);
        clip->RemoveFromParent();
    }
}

TEST_F(RunTest, EveryPictureOfTheGameCanBeDrawn)
{
    // A picture that fails to draw leaves a line in the log and does not throw, which is why the
    // empty log at the end is the real check.
    for (const auto& [path, file] : Assets::Current().ByPath()) {
        if (path.ends_with(".svg"))
            PerRun<Renderer>().Flatten(PerRun<ClipLibrary>().Art(*file), {8, 8});
    }
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

TEST_F(ClipTest, ATranslucentPictureCanBeMirrored)
{
    // White at an opacity of .2 over black gives 0.2 * 255 = 51, or 0x33 in each channel.
    Restart({}, {{"Art/Ghost.svg", R"(<svg width="20" height="20"><g opacity=".2">
                                      <rect width="5" height="5" fill="#fff"/></g></svg>)"}});
    const auto ghost = TheStage().AddChild(Clip::Create("Ghost"));
    ghost->SetPosition(20, 20);
    // Both samples move with the mirroring. With x = -1 and y = 1 the lit one is (17, 23) and the
    // dark one (3, 37). If the picture were flipped inside its own 20 by 20 area, the small square
    // would turn up at the far side and light the wrong sample.
    for (const auto& [x, y] : {std::pair(-1, 1), {1, -1}, {-1, -1}}) {
        ghost->SetScaleX(x);
        ghost->SetScaleY(y);
        EXPECT_EQ(ColorAt(20 + 3 * x, 20 + 3 * y), 0x333333U);
        EXPECT_EQ(ColorAt(20 + 17 * x, 20 + 17 * y), 0x000000U);
    }
}

TEST_F(ClipTest, APictureThatCannotBeDrawnCostsOnlyItself)
{
    // The use element points to an id that does not exist, which makes the picture impossible to
    // draw.
    Restart({}, {{"Art/Bad.svg", R"(<svg width="9" height="9"><use xlink:href="#a"/></svg>)"}});
    TheStage().AddChild(Clip::Create("Bad"));
    const auto box = AddBox(TheStage(), {0, 0, 5, 5});
    EXPECT_EQ(ColorAt(1, 1), 0xFFFFFFU);
    // Moving the box forces a second drawing with the bad picture still on stage. The log must
    // nevertheless hold a single complaint.
    box->SetX(3);
    EXPECT_EQ(ColorAt(1, 1), 0x000000U);
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("Art/Bad.svg")));
}

TEST_F(ClipTest, IsBuiltWithItsNamedChildren)
{
    const auto panel = TheStage().AddChild(Clip::Create("Panel"));
    EXPECT_EQ(panel->ClassName(), "Panel");
    EXPECT_FALSE(panel->IsAnimated());
    EXPECT_EQ(ColorAt(299, 199), 0x112233U);
    // A picture given a width and height is laid out at that size and keeps a scale of 1.
    EXPECT_EQ(panel->Child("bar").Bounds(), (Rect{5, 0, 80, 8}));
    EXPECT_EQ(panel->Child("bar").ScaleX(), 1);
    EXPECT_EQ(panel->Child("icon").ClassName(), "GoldFish");
    // Mirrored about its own x, the icon reaches from 20 - 50 = -30 to 20.
    EXPECT_EQ(panel->Child("icon").Bounds(), (Rect{-30, 30, 50, 50}));

    Host().Click({205, 5});
    // Lands near the right end of the field, behind the centred text, so the caret goes to the end
    // and the typed mark is appended.
    Host().Click({88, 110});
    Host().Send(Input::Text{"!"});
    EXPECT_TRUE(panel->Child<CheckBox>("ChkBox").IsSelected());
    EXPECT_EQ(panel->Child("holder").Field("tf").Text(), "Hello!");
    // Typing changed one instance. A new clip must start from the text in the file.
    EXPECT_EQ(Clip::Create("Panel")->Child("holder").Field("tf").Text(), "Hello");

    // Pictures directly under Art can be created as clips, as Ghost and Bad are above. This one
    // lies in Art/Parts and serves as material for other clips.
    EXPECT_FALSE(Clip::Exists("dot"));
    EXPECT_EQ(ErrorOf([] { Clip::Create("Cat_mc999"); }), R"(There is no clip "Cat_mc999".)");
    EXPECT_EQ(ErrorOf([&] { panel->Field("bg"); }), "A Clip is not a TextField.");
}

TEST_F(ClipTest, PlaysItsMovesWithinFixedBounds)
{
    const auto boxer = Clip::Create("Boxer");
    const Sprite& body = boxer->Child("body");
    const Sprite& arm = body.Child("arm");
    std::vector<double> heights;
    // Six readings go past the end of the four-frame loop, which shows that it starts over without
    // showing the rest pose twice.
    for (int frame = 0; frame < 6; ++frame, NextFrame())
        heights.push_back(body.Y());
    EXPECT_THAT(heights, testing::ElementsAre(0, 1, 2, 1, 0, 1));

    boxer->PlayFrom("Punch");
    EXPECT_EQ(body.Y(), 0) << "What a move does not name goes back to rest.";
    NextFrame();
    // Halfway to frame 2 the arm is at x = 20 + (120 - 20) / 2 = 70. Turned by 90 degrees about
    // its pivot (0, 5), its 10 by 10 picture reaches from 5 left of that point to 5 right of it,
    // hence 65.
    EXPECT_EQ(arm.Bounds(), (Rect{65, 0, 10, 10}));
    // The bounds come from the file and do not grow with the arm.
    EXPECT_EQ(boxer->Bounds(), (Rect{0, 0, 40, 60}));

    Host().Wait(1000);
    EXPECT_FALSE(arm.IsVisible());
    EXPECT_FALSE(boxer->IsPlaying());
    // A clip that has stopped must leave no timer behind to wake the loop.
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER);
    EXPECT_THROW(boxer->PlayFrom("Kick"), Error);
    EXPECT_THROW(boxer->StopAt(10), Error);
}

TEST_F(ClipTest, AWatcherSeesEveryLabelEvenInAStall)
{
    const auto boxer = Clip::Create("Boxer");
    Tween::DelayedCall(*boxer, 0.1, {boxer.Get(), [&] {
                                         boxer->PlayFrom("Punch");
                                         boxer->AddListener(Events::FRAME,
                                                            {boxer.Get(), [&] {
                                                                 Write("[" + std::string(boxer->CurrentLabel()) + "]");
                                                             }});
                                     }});
    // The delayed call falls due inside the stall, and so do the frames after it. They must be
    // replayed one by one, because a watcher that saw just the last frame would miss PunchEnd and
    // Death.
    Host().Stall(170);
    EXPECT_EQ(Trail(), "[Punch] [] [PunchEnd] [Death] []");
}

TEST_F(ClipTest, AClipThatGoesWhilePlayingLeavesNothingOnTheBeat)
{
    // Compared with a count taken beforehand, since the run may have listeners of its own.
    const std::size_t before = Frames::Current().ListenerCount();
    Ref<Clip> boxer = Clip::Create("Boxer");
    ASSERT_TRUE(boxer->IsPlaying());
    EXPECT_EQ(Frames::Current().ListenerCount(), before + 1);
    boxer = nullptr;
    // Lets the loop run once before the listeners are counted again.
    Host().Wait(0);
    EXPECT_EQ(Frames::Current().ListenerCount(), before);
}

TEST_F(ClipTest, ABrokenFileIsNamedWithItsField)
{
    // Supplies valid bounds and one child named a, leaving the timeline as the sole source of the
    // complaint.
    const auto animated = [](const std::string& moves) {
        return R"({"bounds": [0, 0, 1, 1], "children": [{"name": "a", "children": []}], "timeline": [)" + moves + "]}";
    };
    // Pairs the text of a file with the start of the complaint after its path. Paths count from 0:
    // keys at frames 3 and then 2 are out of order, and a[1] names the second.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n,", "Not JSON at line 2"},
        {"[]", "expected an object"},
        {R"({"childs": []})", "childs: no such field"},
        {R"({"children": [{"name": "a"}]})", "children[0]: expected one of the fields"},
        {R"({"children": [{"children": [{"picture": "Parts/dot", "x": "5"}]}]})",
         "children[0].children[0].x: expected a number"},
        {R"({"children": [{"picture": "nowhere"}]})", "children[0].picture: there is no Art/nowhere.svg"},
        {R"({"children": [{"picture": "sizeless"}]})", "children[0].picture: Art/sizeless.svg: width"},
        {R"({"children": [{"picture": "Parts/dot", "border": [5, 0, 5, 0]}]})", "children[0].border: expected"},
        {R"({"children": [{"fill": "red", "width": 1, "height": 1}]})", "children[0].fill: expected six"},
        {R"({"children": [{"text": "", "width": 1, "height": 1, "align": "up"}]})",
         "children[0].align: expected one of"},
        {R"({"children": [{"clip": "Broken"}]})", "children[0].clip: The clip \"Broken\" lies inside itself"},
        {R"({"timeline": [{"frames": 1}]})", "bounds: an animated clip needs"},
        {animated(R"({"frames": 0})"), "timeline[0].frames: expected a whole number"},
        {animated(R"({"frames": 1, "label": "A"}, {"frames": 1, "label": "A"})"), "timeline[1].label: clashes"},
        {animated(R"({"frames": 1, "keys": {"b": []}})"), "timeline[0].keys.b: expected exactly one child"},
        {animated(R"({"frames": 5, "keys": {"a": [{"frame": 3}, {"frame": 2}]}})"), "timeline[0].keys.a[1].frame"},
    };
    for (const auto& [text, complaint] : cases) {
        Restart({}, {DOT, {"Art/sizeless.svg", "<svg/>"}, {"Clips/Broken.json", text}});
        // The second attempt must fail just like the first. A clip left half built, or still
        // marked as being built, would give a different answer.
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_THAT(ErrorOf([] { Clip::Create("Broken"); }),
                        testing::StartsWith("Clips/Broken.json: " + complaint));
    }

    // A class is named after its file without the folder, so these two collide.
    Restart({}, {{"Clips/A/Twin.json", "{}"}, {"Clips/B/Twin.json", "{}"}});
    EXPECT_THAT(ErrorOf([] { Clip::Create("Twin"); }), testing::HasSubstr("name the same class"));
}

} // namespace

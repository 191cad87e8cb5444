/*
 * Checks the display tree and its input: geometry, notices about the stage, clicks, hovering,
 * dragging, keys, scaling and check boxes. Tests build small trees of boxes, send input through
 * the host and compare what listeners wrote with the expected trail. Reading the trail also
 * empties it, so each expectation covers what happened since the previous one. The order of words
 * in a trail is part of the check.
 */
#include "tests/Support/RunTest.h"

#include "platform/Core/Application.h"
#include "platform/Display/CheckBox.h"
#include "platform/Display/Keyboard.h"
#include "platform/Display/Pointer.h"

#include <cmath>

namespace {

using namespace Platform;
using namespace Tests;
using DisplayTest = RunTest;

TEST_F(DisplayTest, BoundsFollowTransformsIntoAnySpace)
{
    const auto parent = TheStage().AddChild(New<Sprite>());
    parent->SetPosition(100, 50);
    parent->SetScale(2);
    const auto box = AddBox(*parent, {10, 5, 30, 20});
    // An empty sprite far away, which would stretch the parent's bounds if it counted.
    parent->AddChild(New<Sprite>())->SetPosition(900, 900);
    const auto other = AddBox(TheStage(), {20, 10, 1, 1});

    EXPECT_EQ(box->BoundsIn(*box), (Rect{0, 0, 30, 20}));
    // On the stage the box starts at (100 + 2 * 10, 50 + 2 * 5) = (120, 60) and measures 60 by 40.
    // Seen from the other box at (20, 10), that is (100, 50).
    EXPECT_EQ(box->BoundsIn(*other), (Rect{100, 50, 60, 40}));
    box->SetVisible(false);
    EXPECT_EQ(parent->Bounds(), (Rect{120, 60, 60, 40})) << "A hidden child counts, and an empty one does not.";

    box->SetScaleX(-1);
    EXPECT_EQ(box->Bounds(), (Rect{-20, 5, 30, 20}));
    box->SetRotation(90);
    // Scale applies before rotation, and both work about the box's own origin at (10, 5).
    // Mirrored, the box covers x from -30 to 0. The quarter turn makes that its vertical extent,
    // from 5 - 30 = -25 to 5.
    EXPECT_EQ(box->Bounds(), (Rect{-10, -25, 20, 30}));
    EXPECT_EQ(box->FromStage(box->ToStage({3, 4})), (Point{3, 4}));
}

TEST_F(DisplayTest, SizeIsSetThroughTheScale)
{
    const auto box = AddBox(TheStage(), {0, 0, 40, 20});
    box->SetScaleX(-1);
    box->SetSize(100, 10);
    // Setting a size keeps the mirroring: 100 / 40 gives 2.5 with the minus sign retained, and 10
    // / 20 gives 0.5.
    EXPECT_EQ((Point{box->ScaleX(), box->ScaleY()}), (Point{-2.5, 0.5}));

    // A width of 0 must not lose the sign or block later changes: 20 / 40 comes back as -0.5. The
    // NaN that follows is ignored.
    box->SetWidth(0);
    box->SetWidth(20);
    box->SetScaleX(std::nan(""));
    EXPECT_EQ(box->ScaleX(), -0.5);

    box->SetRotation(90);
    // After a quarter turn the width on screen comes from the box's height, so the scales are 60 /
    // 20 = 3 along y and 80 / 40 = 2 along x.
    box->SetSize(60, 80);
    EXPECT_EQ((Point{box->Width(), box->Height()}), (Point{60, 80}));
    box->SetDepth(300);
    EXPECT_GT(box->Width(), 80);

    const auto empty = New<Sprite>();
    // Nothing can be divided by a width of zero, so the scale stays as it was.
    empty->SetWidth(50);
    EXPECT_EQ(empty->ScaleX(), 1);
}

TEST_F(DisplayTest, StageNoticesReachAWholeBranchOnce)
{
    const auto branch = New<Sprite>();
    const auto leaf = branch->AddChild(New<Sprite>());
    const auto shelf = TheStage().AddChild(New<Sprite>());
    leaf->AddListener(Events::ADDED_TO_STAGE, Hear("on"));
    leaf->AddListener(Events::REMOVED_FROM_STAGE, Hear("off"));
    branch->AddListener(Events::REMOVED, Hear("removed"));

    TheStage().AddChild(branch);
    // Adding a child again to the parent it already has raises no second notice.
    TheStage().AddChild(branch);
    EXPECT_EQ(Trail(), "on");
    // A move between two parents on the stage counts as a removal, but the branch never leaves the
    // stage, so the leaf hears neither off nor on.
    shelf->AddChild(branch);
    EXPECT_EQ(Trail(), "removed");
    shelf->RemoveChildren();
    EXPECT_EQ(Trail(), "removed off");

    // The branch takes itself off while the notice is still on its way down. The walk has to cope
    // with a tree that changes under it.
    branch->AddListener(Events::ADDED_TO_STAGE, {branch.Get(), &Sprite::RemoveFromParent});
    TheStage().AddChild(branch);
    EXPECT_EQ(Trail(), "removed") << "It left again before the leaf had heard of the stage.";
    // A parent cannot be placed inside its own descendant, as that would close a loop.
    EXPECT_THROW(leaf->AddChild(branch), Error);
    EXPECT_EQ(ErrorOf([&] { branch->Child("closeBtn"); }), R"(Sprite has no child named "closeBtn".)");
}

TEST_F(DisplayTest, AClickIsCapturedThenBubblesWithItsTargets)
{
    const auto panel = AddBox(TheStage(), {100, 100, 200, 200});
    const auto button = AddBox(*panel, {10, 10, 50, 50});
    panel->AddListener(Events::CLICK, Hear("capture"), 0, EventDispatcher::Phase::Capture);
    button->OnClick(Hear("button"));
    // Added after the plain listener but heard before it, because of its higher priority.
    button->AddListener(Events::CLICK, Hear("urgent"), 1);
    TheStage().OnClick(Hear("stage"));
    panel->OnClick({panel.Get(), [&](Event& event) {
                        EXPECT_EQ(&event.Target(), button.Get());
                        EXPECT_EQ(&event.CurrentTarget<Sprite>(), panel.Get());
                        EXPECT_EQ(event.As<PointerEvent>().position, (Point{120, 130}));
                        // Keeps the event from reaching the stage, while listeners on the panel
                        // itself are still called, including the one added next.
                        event.StopPropagation();
                    }});
    panel->OnClick(Hear("panel"));

    Host().Click({120, 130});
    EXPECT_EQ(Trail(), "capture urgent button panel");
    Host().Press({120, 130});
    // Released over the panel but outside the button. Press and release have different targets, so
    // not even the panel hears a click.
    Host().Release({250, 250});
    EXPECT_EQ(Trail(), "");
}

TEST_F(DisplayTest, WhatIsOnTopTakesThePointerUnlessItLetsItThrough)
{
    const auto below = AddBox(TheStage(), {0, 0, 100, 100});
    const auto cover = AddBox(TheStage(), {0, 0, 100, 100});
    const auto arrow = AddBox(*cover, {0, 0, 10, 10});
    const auto targetAt = [](double xy) { return TheStage().HitAt({xy, xy}).target; };

    // Full transparency does not stop an object from taking the pointer.
    cover->SetAlpha(0);
    EXPECT_EQ(targetAt(50), cover.Get());
    EXPECT_EQ(targetAt(5), arrow.Get());
    // The right and bottom edges are exclusive: a box from 0 to 100 no longer contains 100.
    EXPECT_EQ(targetAt(100), &TheStage());

    // From here on, hits on the arrow count as hits on the cover.
    cover->SetOnePiece(true);
    EXPECT_EQ(targetAt(5), cover.Get());

    cover->SetOnePiece(false);
    // Lets the pointer through the cover itself but not through its children, whereas
    // IgnorePointer further down takes out the whole branch.
    cover->SetTakesPointer(false);
    EXPECT_EQ(targetAt(50), below.Get());
    EXPECT_EQ(targetAt(5), arrow.Get());

    cover->IgnorePointer();
    EXPECT_EQ(targetAt(5), below.Get());
    below->SetVisible(false);
    EXPECT_EQ(targetAt(5), &TheStage());
}

TEST_F(DisplayTest, HoverAndCursorFollowChangesUnderARestingPointer)
{
    const auto button = AddBox(TheStage(), {0, 0, 100, 100});
    // The inner box becomes the target at both positions, yet the button must report a single over
    // for its whole branch.
    AddBox(*button, {0, 0, 50, 50});
    button->SetHandCursor(true);
    button->AddListener(Events::POINTER_OVER, Hear("over"));
    button->AddListener(Events::POINTER_OUT, Hear("out"));

    Host().Hover({10, 10});
    Host().Hover({20, 20});
    EXPECT_EQ(Trail(), "over");
    EXPECT_EQ(Host().Window().cursor, Cursor::Hand);

    const auto window = AddBox(TheStage(), Stage::AREA);
    // The pointer has not moved. Hover is worked out again when the loop runs, because the tree
    // beneath it has changed.
    Host().Wait(0);
    EXPECT_EQ(Trail(), "out");
    EXPECT_EQ(Host().Window().cursor, Cursor::Arrow);

    window->RemoveFromParent();
    Host().Wait(0);
    Host().Send(Input::PointerLeave());
    EXPECT_EQ(Trail(), "over out");
}

TEST_F(DisplayTest, ADraggedObjectKeepsItsGripAndItsLimits)
{
    const auto track = AddBox(TheStage(), {100, 100, 220, 20});
    const auto knob = AddBox(*track, {40, 0, 20, 20});
    Host().Press({145, 110});
    // The limits apply to the knob's position within the track: x from 0 to 220 - 20 = 200, and y
    // fixed at 0.
    Pointer::Current().StartDrag(*knob, {0, 0, 200, 0});
    // The press gripped the knob 5 from its left edge, so it moves to 175 - 5 = 170 on the stage,
    // which is 70 in the track.
    Host().Hover({175, 300});
    EXPECT_EQ(knob->Position(), (Point{70, 0}));
    Host().Hover({900, 110});
    Pointer::Current().StopDrag();
    // Comes after StopDrag, so the knob remains at its limit.
    Host().Hover({150, 110});
    EXPECT_EQ(knob->X(), 200);
}

TEST_F(DisplayTest, KeysGoToTheFocusThenTheStageThenTheApplication)
{
    const auto box = AddBox(TheStage(), {0, 0, 10, 10});
    box->AddListener(Events::KEY_DOWN, Hear("box"));
    box->AddListener(Events::FOCUS_OUT, Hear("blur"));
    TheStage().AddListener(Events::KEY_DOWN, Hear("stage"));
    Application::Current().AddListener(Events::KEY_DOWN, Hear("application"));
    Keyboard::Current().SetFocus(box.Get());

    Host().Send(Input::KeyDown{Key::Back});
    // Removing the focused box also ends its focus, so the second key starts at the stage.
    box->RemoveFromParent();
    Host().Send(Input::KeyDown{Key::Back});
    EXPECT_EQ(Trail(), "box stage application blur stage application");
}

TEST_F(DisplayTest, TheStageKeepsItsProportionsExceptInExactFit)
{
    // Reaches 500 beyond the stage on each side, and would show in the side bars if drawing were
    // not clipped there.
    AddBox(TheStage(), Stage::AREA.Grown(500), 0x0000FF);
    AddBox(TheStage(), {0, 0, 10, 10}, 0xFF0000)->OnClick(Hear("corner"));
    const auto clickPixel = [&](Point pixel) {
        for (const auto& input :
             std::vector<Input::Any>{Input::PointerMove{pixel}, Input::PointerDown(), Input::PointerUp()})
            Host().Send(input);
        return Trail();
    };

    // The 10-wide corner box covers pixels 240 to 259, a scale of 2. The stage then fills the full
    // height and 1920 pixels of width, which leaves a bar of (2400 - 1920) / 2 = 240 on either
    // side.
    Host().Resize({2400, 1280});
    EXPECT_EQ(ColorAt(239, 5), 0x000000U);
    EXPECT_EQ(ColorAt(259, 19), 0xFF0000U);
    EXPECT_EQ(ColorAt(2159, 5), 0x0000FFU);
    EXPECT_EQ(ColorAt(2160, 5), 0x000000U);
    EXPECT_EQ(clickPixel({259, 19}), "corner");
    EXPECT_EQ(clickPixel({24, 5}), "");

    TheStage().SetScaleMode(ScaleMode::ExactFit);
    // Each axis now has its own scale: 2400 / 960 = 2.5 across and 2 down. The corner box ends at
    // pixels 24 and 19, and a click that fell in the bar before now hits it.
    EXPECT_EQ(ColorAt(24, 19), 0xFF0000U);
    EXPECT_EQ(clickPixel({24, 5}), "corner");
}

TEST_F(DisplayTest, ACheckBoxHasChangedWhenItsClickIsHeard)
{
    const auto parts = New<Sprite>();
    const auto box =
        TheStage().AddChild(New<CheckBox>(*AddBox(*parts, {0, 0, 20, 20}), *AddBox(*parts, {5, 5, 10, 10}, 0x00FF00)));
    // Reads the state from within the click, so the box must have switched before its listeners
    // are called.
    box->OnClick({box.Get(), [&] { Write(box->IsSelected() ? "on" : "off"); }});

    Host().Click({10, 10});
    EXPECT_EQ(ColorAt(10, 10), 0x00FF00U);
    Host().Click({10, 10});
    // The mark is hidden again, and the white box beneath it shows.
    EXPECT_EQ(ColorAt(10, 10), 0xFFFFFFU);
    EXPECT_EQ(Trail(), "on off");
}

} // namespace

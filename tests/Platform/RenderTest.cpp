/*
 * Checks the renderer by what reaches the screen and by how much work that took. Tests change
 * objects on the stage, let Host() produce a picture, and compare single pixels, the box of lit
 * pixels, or the counters that Work() reads around one picture. Positions are stage units, which
 * equal window pixels until a test resizes the window. PixelBuffer and Bitmap are covered at the
 * end.
 */
#include "tests/Support/RunTest.h"

#include "platform/Clips/Clip.h"
#include "platform/Core/Random.h"
#include "platform/Display/Bitmap.h"
#include "platform/Render/Renderer.h"
#include "platform/Text/TextField.h"

namespace {

using namespace Platform;
using namespace Tests;

struct RenderTest : RunTest
{
    /// The drawing that it takes to bring the screen up to date.
    Renderer::Statistics Work()
    {
        // A copy, so that the drawing in Picture cannot change it. The first two results are
        // differences, while cachedBytes is the amount held at the end.
        const Renderer::Statistics before = PerRun<Renderer>().GetStatistics();
        Host().Picture();
        const Renderer::Statistics& after = PerRun<Renderer>().GetStatistics();
        return {after.surfacesMade - before.surfacesMade, after.pixelsRepainted - before.pixelsRepainted,
                after.cachedBytes};
    }

    static Ref<TextField> AddLabel(Sprite& parent, const std::string& text)
    {
        auto label = parent.AddChild(New<TextField>());
        label->SetFormat({.size = 24, .color = 0xFFFFFF});
        label->SetAutoSize(AutoSize::Left);
        label->SetText(text);
        return label;
    }

    /// The box around the screen's pixels that are not black.
    PixelRect Ink()
    {
        const int width = Host().Window().Size().width;
        const std::vector<std::uint32_t> pixels = ScreenPixels();
        PixelRect ink;
        for (int i = 0; i < static_cast<int>(pixels.size()); ++i) {
            // The mask ignores the top byte, so only colour counts. The index runs row by row: in
            // a window 960 wide, pixel 1925 lies at x 5, y 2.
            if (pixels[i] & 0xFFFFFF)
                ink = ink.Union({i % width, i / width, 1, 1});
        }
        return ink;
    }
};

TEST_F(RenderTest, OnlyWhatChangedIsDrawn)
{
    TheStage().AddChild(Clip::Create("BosswickBackground"));
    const auto card = TheStage().AddChild(New<Sprite>());
    card->AddChild(Clip::Create("Cat_mc1"))->SetFilters({DropShadow()});
    const auto label = AddLabel(*card, "Wanted");
    const auto hidden = AddLabel(TheStage(), "Hidden");
    hidden->SetVisible(false);
    // Draws everything once, so that the later counts hold only what each change costs.
    Work();

    const int shown = Host().Window().picturesShown;
    // Neither setting the same text again nor changing an invisible label may repaint a pixel or
    // show a new picture.
    label->SetText("Wanted");
    hidden->SetText("Still hidden");
    EXPECT_EQ(Work().pixelsRepainted, 0);
    EXPECT_EQ(Host().Window().picturesShown, shown);

    // Moving by a fraction and fading reuse the surfaces already made, filter included, and
    // repaint only the area around the card.
    card->SetPosition(10.3, 7.7);
    card->SetAlpha(0.5);
    const auto moved = Work();
    EXPECT_EQ(moved.surfacesMade, 0);
    EXPECT_THAT(moved.pixelsRepainted, testing::AllOf(testing::Gt(0), testing::Lt(160 * 160)));

    TheStage().AddChild(Clip::Create("Cat_mc1"))->SetX(500);
    EXPECT_EQ(Work().surfacesMade, 0) << "Pictures of one file share their pixels.";
    label->SetText("Caught");
    EXPECT_EQ(Work().surfacesMade, 1);
}

TEST_F(RenderTest, RepaintingChangesLeavesTheSamePictureAsRepaintingAll)
{
    constexpr PixelSize SIZE{701, 431};
    Host().Resize(SIZE);
    const auto upTo = [](double most) { return Random::Next() * most; };
    std::vector<Ref<Sprite>> objects;
    // The index stays in range only while Random::Next stays below 1.
    const auto any = [&] { return objects[static_cast<std::size_t>(upTo(static_cast<double>(objects.size())))]; };
    for (int i = 0; i < 15; ++i) {
        // The explicit Ref<Sprite> gives both branches one type. Every third object is a box, and
        // the others alternate between two clips by odd and even index.
        objects.push_back(i % 3 ? Ref<Sprite>(TheStage().AddChild(Clip::Create(i % 2 ? "GoldFish" : "CashBag")))
                                : AddBox(TheStage(), {0, 0, 90, 50}, 0x3060C0));
        if (i % 4 == 0)
            AddLabel(*objects.back(), "Nine lives");
        objects.back()->SetPosition(upTo(800), upTo(500));
    }
    // The ranges reach past the ordinary on purpose: positions partly outside the window, shifts
    // of less than a pixel, mirrored and nearly flat scales, and alpha above 1.
    const std::vector<std::function<void(Sprite&)>> changes{
        [&](Sprite& o) { o.SetPosition(upTo(700) - 100, upTo(500) - 100); },
        [&](Sprite& o) { o.SetX(o.X() + upTo(2)); },
        [&](Sprite& o) { o.SetScaleX(upTo(3) - 1.5); },
        [&](Sprite& o) { o.SetRotation(o.Rotation() == 0 ? upTo(360) : 0); },
        [&](Sprite& o) { o.SetAlpha(upTo(1.5)); },
        [&](Sprite& o) { o.SetVisible(upTo(1) < 0.8); },
        [&](Sprite& o) {
            o.SetFilters(upTo(1) < 0.5 ? std::vector<Filter>{DropShadow(), Glow{0xFF0000}} : std::vector<Filter>{});
        },
        [&](Sprite& o) { o.SetSnapping(upTo(1) < 0.5 ? Snapping::Never : Snapping::Automatic); },
        [&](Sprite& o) { TheStage().AddChild(o); },
        [&](Sprite& o) {
            // Putting an object into something it contains would close a ring in the tree, so such
            // a pair is skipped.
            if (const auto parent = any(); !o.Contains(*parent))
                parent->AddChildAt(o, 0);
        },
    };

    for (int round = 0; round < 40; ++round) {
        for (int step = 0; step < 8; ++step) {
            changes[static_cast<std::size_t>(upTo(static_cast<double>(changes.size())))](*any());
            // A picture after every step makes each change repaint on top of the last one, so a
            // missed area stays visible until the comparison.
            Host().Picture();
        }
        const std::vector<std::uint32_t> repainted = ScreenPixels();
        // Going to another size and back forces a full repaint, which gives the reference picture
        // for the same objects.
        Host().Resize({1, 1});
        Host().Resize(SIZE);
        const std::vector<std::uint32_t> fresh = ScreenPixels();

        // Resampling starts afresh in each rectangle, which may tip a last digit.
        const auto isAlike = [](std::uint32_t a, std::uint32_t b) {
            // Each colour channel may differ by up to 8, so 0x80 matches 0x88 but not 0x89. The
            // casts to int keep the difference from wrapping below zero.
            const auto near = [&](int shift) { return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) <= 8; };
            return a == b || (near(0) && near(8) && near(16));
        };
        ASSERT_TRUE(std::equal(fresh.begin(), fresh.end(), repainted.begin(), isAlike)) << "round " << round;
    }
}

TEST_F(RenderTest, TheCacheIsBoundedAndForgetsWhatHasGone)
{
    auto box = AddBox(TheStage(), {0, 0, 900, 600});
    box->SetCached(true);
    for (int step = 0; step < 40; ++step) {
        box->SetScale(1 - step / 1000.0);
        // At four bytes a pixel the box takes about 2.1 MB, so keeping a picture for each of the
        // 40 scales would go far beyond the limit of 24 MiB.
        EXPECT_LE(Work().cachedBytes, 24U << 20);
    }
    // The exchange empties box but keeps the object alive for the call. After that nothing holds
    // it, and the end of the turn destroys it and frees its cached picture.
    std::exchange(box, nullptr)->RemoveFromParent();
    Host().Wait(0);
    EXPECT_EQ(Work().cachedBytes, 0U);
}

TEST_F(RenderTest, AbsurdSizesAreHarmless)
{
    const auto box = AddBox(TheStage(), {-5, -5, 50, 50}, 0x00FF00);
    const auto label = AddLabel(TheStage(), "x");
    box->SetFilters({DropShadow(), Blur{1e9, -1, 0}});
    for (const double scale : {0.0, 1e-200, 1e200, 1e5}) {
        box->SetScale(scale);
        label->SetScaleX(scale);
        Host().Picture();
    }
    // The last scale decides: at 1e5 the box reaches from -500,000 to 4,500,000 and covers this
    // point, while the label stays in the rows near the top.
    EXPECT_EQ(ColorAt(900, 600), 0x00FF00U);
}

TEST_F(RenderTest, FiltersPaintWhereTheyShould)
{
    constexpr Color GROUND = 0x0000FF;
    constexpr Color OBJECT = 0xFFFFFF;
    constexpr Color RED = 0xFF0000;
    AddBox(TheStage(), Stage::AREA, GROUND);
    const auto box = AddBox(TheStage(), {100, 100, 40, 40}, OBJECT);

    struct Case
    {
        const char* name;
        Filter filter;
        // Pairs of an x position and the colour expected there, read at y 120, halfway down a box
        // that covers 100 to 140 both ways.
        std::vector<std::pair<int, Color>> colorAtX;
    };
    // A blur of 4 reaches two pixels past an edge. Its weights there are 1/8 and 3/8 of 255, which
    // gives 0x20 at 98 and 0x60 at 99 for the weak glow; the default strength lifts both to full
    // red. Two passes reach four pixels, to 96. The shadow is the box moved 10 to the right, so it
    // ends at 150 plus those two pixels.
    const Case cases[] = {
        {"glow", Glow{RED}, {{97, GROUND}, {98, RED}, {100, OBJECT}, {141, RED}, {142, GROUND}}},
        {"weak glow", Glow{.color = RED, .strength = 1}, {{98, 0x2000DF}, {99, 0x60009F}}},
        {"faint glow", Glow{.color = RED, .alpha = 0.5}, {{99, 0x80007F}}},
        {"two passes", Glow{.color = RED, .blur = {4, 4, 2}, .strength = 255}, {{95, GROUND}, {96, RED}}},
        {"inner", Glow{.color = RED, .isInner = true}, {{99, GROUND}, {101, RED}, {102, OBJECT}}},
        {"knockout", Glow{.color = RED, .isKnockout = true}, {{99, RED}, {120, GROUND}}},
        {"inner knockout", Glow{.color = RED, .isInner = true, .isKnockout = true}, {{100, RED}, {120, GROUND}}},
        {"shadow", DropShadow{{RED}, 10, 0}, {{99, GROUND}, {139, OBJECT}, {151, RED}, {152, GROUND}}},
        {"blur", Blur{4, 0}, {{97, GROUND}, {99, 0x6060FF}, {100, 0x9F9FFF}, {102, OBJECT}}},
        {"matrix", ColorMatrix{{0, 0, 0, 0, 16, 0.5, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0}}, {{120, 0x108000}}},
    };
    // The matrix case works on a white box: red is the constant 16, green is half of 255 rounded
    // to 0x80, and blue is -255 held at 0, which makes 0x108000.
    for (const Case& test : cases) {
        box->SetFilters({test.filter});
        for (const auto& [x, color] : test.colorAtX)
            EXPECT_EQ(ColorAt(x, 120), color) << test.name << " at " << x;
    }

    box->SetFilters({DropShadow{{RED}, 10, 0}});
    box->SetScaleX(-2);
    box->SetColors({.red = 0, .blue = 0});
    // The window now has two pixels per stage unit. The mirrored box ends at 200, the shadow's
    // offset of 10 becomes 20, and its blur adds 4, so red runs up to 224. The colour change turns
    // the box green but leaves the shadow red.
    Host().Resize({1920, 1280});
    EXPECT_EQ(ColorAt(199, 240), 0x00FF00U);
    EXPECT_EQ(ColorAt(222, 240), RED) << "A shadow grows with the window, but not with its object, nor turns with it.";
    EXPECT_EQ(ColorAt(224, 240), GROUND);
}

TEST_F(RenderTest, AFrameKeepsItsCornersAndItsLettersWhenStretched)
{
    Restart({}, {{"Art/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
                      <rect width="30" height="30" fill="#f00"/><rect x="4" y="10" width="16" height="10" fill="#00f"/></svg>)"},
                 {"Clips/Frame.json", R"({"children": [{"picture": "frame", "border": [4, 10, 10, 10]}]})"}});
    const auto frame = TheStage().AddChild(Clip::Create("Frame"));
    frame->SetSize(300, 90);
    // The blue part starts as 4 to 20 across and 10 to 20 down. With borders of 4 on the left and
    // 10 on the other sides kept at their size, it becomes 4 to 290 and 10 to 80.
    for (const auto& [x, y] : {std::pair(3, 45), {290, 45}, {150, 9}, {150, 80}, {299, 89}})
        EXPECT_EQ(ColorAt(x, y), 0xFF0000U) << x << "," << y;
    EXPECT_EQ(ColorAt(4, 10), 0x0000FFU);
    EXPECT_EQ(ColorAt(289, 79), 0x0000FFU);
    frame->SetX(300);
    frame->SetScaleX(-10);
    // Mirrored, the wide border of 10 lies on the left and the narrow one of 4 on the right, from
    // 296 to 300.
    EXPECT_EQ(ColorAt(9, 45), 0xFF0000U);
    EXPECT_EQ(ColorAt(295, 45), 0x0000FFU);

    // Clears the stage so that Ink measures the label alone. Its letters must cover the same box
    // although the parent is three times as wide.
    TheStage().RemoveChildren();
    const auto holder = TheStage().AddChild(New<Sprite>());
    AddLabel(*holder, "Buy");
    const PixelRect plain = Ink();
    holder->SetScaleX(3);
    EXPECT_EQ(Ink(), plain);
}

TEST_F(RenderTest, APictureThatMovesFreelyIsMirroredInPlace)
{
    Restart({}, {{"Art/halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40">
                      <rect width="50" height="40" fill="#f00"/><rect x="50" width="50" height="40" fill="#00f"/></svg>)"},
                 {"Clips/Halves.json", R"({"children": [{"picture": "halves"}]})"}});
    const auto halves = TheStage().AddChild(Clip::Create("Halves"));
    halves->SetSnapping(Snapping::Never);
    halves->SetPosition(300.25, 100.5);
    halves->SetScaleX(-2);
    halves->SetScaleY(1.5);
    // Without snapping the picture runs from 100.25 to 300.25 and from 100.5 to 160.5. Pixels
    // touched only in part count too, hence 201 by 61. Its blue right half is now on the left.
    EXPECT_EQ(Ink(), (PixelRect{100, 100, 201, 61}));
    EXPECT_EQ(ColorAt(110, 130), 0x0000FFU);
    EXPECT_EQ(ColorAt(290, 130), 0xFF0000U);
    halves->SetScaleY(-1.5);
    EXPECT_EQ(Ink(), (PixelRect{100, 40, 201, 61}));
    EXPECT_EQ(ColorAt(110, 70), 0x0000FFU);
}

TEST_F(RenderTest, ASnapshotIsFrozenAndStaysSharp)
{
    const auto source = New<Sprite>();
    const auto part = AddBox(*source, {0, 0, 5.5, 100}, 0xFF0000);
    const auto buffer = New<PixelBuffer>(20, 20);
    buffer->Draw(*source, Matrix::Shift(2, 0));
    // Moved after the drawing, so any effect on the bitmap would show that the buffer still
    // follows its source.
    part->SetX(10);
    const auto bitmap = TheStage().AddChild(New<Bitmap>(buffer));
    bitmap->SetScale(10);
    // Drawn from 2 to 7.5 and scaled by 10, the box ends exactly at 75. Enlarged pixels would have
    // spread the half pixel up to 80. The height is cut to the buffer's 20 rows.
    EXPECT_EQ(Ink(), (PixelRect{20, 0, 55, 200}));

    const auto copy = buffer->Clone();
    // The rectangle reaches past the buffer and is clipped to its top ten rows. The bitmap shows
    // the change at once, while the copy taken before keeps its red.
    buffer->MultiplyAlpha({-5, -5, 100, 15}, 0);
    EXPECT_EQ(Ink(), (PixelRect{20, 100, 55, 100}));
    EXPECT_EQ(copy->ReadPixels()[3], 0xFFFF0000);
    EXPECT_EQ(buffer->ReadPixels()[3], 0U);
}

TEST_F(RenderTest, PixelsAreWrittenCopiedAndRead)
{
    using Values = std::vector<std::uint32_t>;
    const auto tiles = New<PixelBuffer>(3, 1);
    tiles->WritePixels(Values{0xFFFF0000, 0x8000FF00, 0});
    const auto target = New<PixelBuffer>(3, 1, true, 0xFF0000FF);
    // Clipping leaves two source pixels, which land at 0 and 1. They replace what was there, the
    // transparent one included, and the third pixel keeps its blue.
    target->CopyFrom(*tiles, {1, 0, 5, 5}, {0, 0});
    EXPECT_EQ(target->ReadPixels(), (Values{0x8000FF00, 0, 0xFF0000FF}));

    // A buffer without transparency ignores alpha, both in its fill colour and when it is
    // multiplied by zero.
    const auto opaque = New<PixelBuffer>(1, 1, false, 0x00FFFFFF);
    opaque->MultiplyAlpha(opaque->Bounds(), 0);
    EXPECT_EQ(opaque->ReadPixels(), Values{0xFFFFFFFF});
    EXPECT_THROW(New<PixelBuffer>(0, 5), Error);

    const auto bitmap = TheStage().AddChild(New<Bitmap>(tiles, false));
    bitmap->SetScale(100);
    // Each pixel is 100 wide, so 99 is the last column of the red one. Smoothing blends it with
    // its neighbour, and the pure red is gone.
    EXPECT_EQ(ColorAt(99, 50), 0xFF0000U);
    bitmap->SetSmooth(true);
    EXPECT_NE(ColorAt(99, 50), 0xFF0000U);
}

} // namespace

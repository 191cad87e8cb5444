/*
 * Checks the helpers for text, filters, bitmaps and sprite origins by the values and pixels they
 * leave behind. Flag() draws a picture of two pixels, small enough to write out a whole result
 * after a crop, a scaling or a copy. PixelsOf() reads the buffer under a bitmap, so filters and
 * scale set on the bitmap itself do not show in it. Noise has no fixed picture to compare with and
 * is checked by its properties instead.
 */
#include "tests/Support/RunTest.h"

#include "engine/Helpers/BitmapHelper.h"
#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Helpers/UtilityHelper.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;
using Filters = std::vector<Filter>;
using Values = std::vector<std::uint32_t>;

// Pixels are read with the alpha in the top byte, while AddBox takes colours without one.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

struct DisplayHelpersTest : RunTest
{
    /// Two by one: red, then blue.
    static Ref<Sprite> Flag(Point at = {})
    {
        auto flag = New<Sprite>();
        AddBox(*flag, {at.x, at.y, 1, 1}, 0xFF0000);
        AddBox(*flag, {at.x + 1, at.y, 1, 1}, 0x0000FF);
        return flag;
    }

    static Values PixelsOf(const Ref<Bitmap>& bitmap) { return bitmap->Buffer()->ReadPixels(); }
};

TEST_F(DisplayHelpersTest, FormatsAreMadeOfPlainValues)
{
    EXPECT_EQ(TextFieldHelper::SetFormat("Font", 30, "00CCFF"),
              (TextFormat{"Font", 30, 0x00CCFF, false, false, Align::Center}));
    // Digits are read in either case up to the first character that is not hexadecimal: "fFz0"
    // gives 0xFF, and "#ffffff" gives 0 because it stops at once.
    EXPECT_EQ(TextFieldHelper::SetFormat("Font", 9, "fFz0", "center", true),
              (TextFormat{"Font", 9, 0xFF, true, false}));
    EXPECT_EQ(TextFieldHelper::SetFormat("Font", 9, "#ffffff").color, 0U);
}

TEST_F(DisplayHelpersTest, TextBoxesAreSizedAndShrunkToFit)
{
    using namespace TextFieldHelper;
    const auto field = CreateTextBox("A long cat name", {.size = 41});
    const double width = field->TextWidth();
    FitTextWidth(*field, width);
    // Text that just fits keeps its size and gets a box 10 wider and 4 higher than itself.
    EXPECT_EQ(field->OwnBounds(), (Rect{0, 0, width + 10, field->TextHeight() + 4}));

    FitTextWidth(*field, width / 2);
    // Half the width calls for half of 41, and the size stays a whole number: 20.
    EXPECT_EQ(field->Format().size, 20);
    EXPECT_EQ(field->Width(), field->TextWidth() + 4);

    ChangeTextBoxSizeToTextLength(*field);
    EXPECT_EQ(field->Width(), field->TextWidth() + 15);
    // Of the 15.4 left over, half goes above the text: 7.7, rounded to 8.
    field->SetHeight(field->TextHeight() + 15.4);
    VerticalAlignTextField(*field);
    EXPECT_EQ(field->Y(), 8);

    // No text is this narrow, so shrinking must end at size 1.
    FitTextWidth(*field, -1);
    EXPECT_EQ(field->Format().size, 1);
}

TEST_F(DisplayHelpersTest, AFilterKindIsNeverStacked)
{
    using namespace FilterHelper;
    const auto box = AddBox(TheStage(), {0, 0, 10, 10});
    dropShadowFilter(box);
    glowFilter(*box, "00ff00", 1, 14, 14);
    // The shadow already there wins and this red one is ignored, whereas the second colour matrix
    // below replaces the first. Removing a blur that is not there does nothing.
    dropShadowFilter(box, "ff0000");
    removeFilter<Blur>(box);
    colorMatrixFilter(box, {1});
    colorMatrixFilter(box, {2});
    const Glow glow{0x00FF00, 1, {14, 14}};
    EXPECT_EQ(box->Filters(), (Filters{DropShadow(), glow, ColorMatrix{{2}}}));

    box->SetFilters({DropShadow(), glow, DropShadow{.distance = 9}});
    // Of two filters of a kind only the last goes, here the one with distance 9.
    removeFilter<DropShadow>(box);
    EXPECT_EQ(box->Filters(), (Filters{DropShadow(), glow}));
    // An empty reference is accepted and ignored.
    blurFilter(Ref<Sprite>());

    box->SetFilters({});
    tint(*box, "FE3200", 0.5);
    // Half of FE, 32 and 00 is 7F, 19 and 00. The filters were cleared first, as they would change
    // the colour too.
    EXPECT_EQ(ColorAt(5, 5), 0x7F1900U);
}

TEST_F(DisplayHelpersTest, ASnapshotCarriesItsFiltersAndItsCopiesAreTheirOwn)
{
    using namespace BitmapHelper;
    // Drawn away from the origin, to show that a snapshot covers the drawn bounds wherever they
    // lie.
    const auto flag = Flag({-7, 3});
    flag->SetFilters({Glow{.color = 0xFFFFFF, .isInner = true}});
    const auto snapshot = DisplayObjectToBitmap(*flag);
    // The white inner glow is not baked into the pixels. It is carried over as a filter, so it is
    // not applied twice.
    EXPECT_EQ(PixelsOf(snapshot), (Values{RED, BLUE}));
    EXPECT_EQ(snapshot->Filters(), flag->Filters());
    EXPECT_EQ(flag->Filters().size(), 1U);

    // This stretches the bitmap, not its buffer of two pixels. The copy gets a buffer of the new
    // width with the pixels unscaled, hence the empty third one.
    snapshot->SetWidth(3);
    const auto duplicate = copy(*snapshot);
    // The area is clipped to the picture, so only the column at 1 is cleared. The copy keeps its
    // blue.
    makeTransparentPixels(*snapshot, {1, -5, 50, 50});
    EXPECT_EQ(PixelsOf(snapshot), (Values{RED, 0}));
    EXPECT_EQ(PixelsOf(duplicate), (Values{RED, BLUE, 0}));

    EXPECT_FALSE(IsEmpty(snapshot->Buffer().Get()));
    // Keeps just the given area, here the pixel that was cleared above.
    regulation(*snapshot, {1, 0, 1, 1});
    EXPECT_TRUE(IsEmpty(snapshot->Buffer().Get()));
    // A sprite without content gives a bitmap without a buffer, and copying that must work too.
    EXPECT_FALSE(copy(*DisplayObjectToBitmap(*New<Sprite>()))->Buffer());
}

TEST_F(DisplayHelpersTest, PicturesAreCroppedScaledAndFitted)
{
    using namespace BitmapHelper;
    const auto flag = Flag();
    // The crop reaches one pixel past the picture, and that part is filled with opaque white.
    EXPECT_EQ(PixelsOf(cropBitmap(*flag, 1, 0, 2, 1)), (Values{BLUE, WHITE}));
    EXPECT_EQ(PixelsOf(scaleBitmap(*flag, 2, 1)), (Values{RED, RED, BLUE, BLUE}));
    // To fill 2 by 2 the flag grows to 4 by 2, red red blue blue in each row. The middle two
    // columns are kept by default, the left two with false, and the last form fits the flag inside
    // at 2 by 1.
    EXPECT_EQ(PixelsOf(fitImageProportionally(*flag, 2, 2)), (Values{RED, BLUE, RED, BLUE}));
    EXPECT_EQ(PixelsOf(fitImageProportionally(*flag, 2, 2, false)), Values(4, RED));
    EXPECT_EQ(PixelsOf(fitImageProportionally(*flag, 2, 2, true, false)), (Values{RED, BLUE}));

    const auto centered = CenterBitmap(*Flag({-1, -0.5}));
    // The position is minus half the size of 2 by 1, which puts the middle on the origin.
    EXPECT_EQ(centered->Position(), (Point{-1, -0.5}));
    EXPECT_EQ(PixelsOf(centered), (Values{RED, BLUE}));
}

TEST_F(DisplayHelpersTest, NoiseIsSmoothAcrossItsEdgesAndFollowsItsSeed)
{
    const auto noise = [](int seed, bool isMono) {
        const auto buffer = New<PixelBuffer>(128, 8);
        BitmapHelper::makePerlinNoise(*buffer, {3.3, 1}, seed, 2, isMono);
        return buffer->ReadPixels();
    };
    const Values grey = noise(1, true);
    // Reads row 3 and wraps the column, so x = 128 is column 0 again and the loop also compares
    // the two edges.
    const auto level = [&](int x) { return static_cast<int>(grey[3 * 128 + x % 128] & 0xFF); };
    int travelled = 0;
    for (int x = 0; x < 128; ++x) {
        EXPECT_LT(std::abs(level(x + 1) - level(x)), 12) << x;
        travelled += std::abs(level(x + 1) - level(x));
    }
    // A flat picture would pass the check for smoothness, so the levels must also vary.
    EXPECT_GT(travelled, 100);
    // One level repeated in red, green and blue, and fully opaque.
    EXPECT_EQ(grey[500], 0xFF000000 | (grey[500] & 0xFF) * 0x010101);
    EXPECT_EQ(noise(1, true), grey);
    EXPECT_NE(noise(2, true), grey);
    EXPECT_NE(noise(1, false), grey);
}

TEST_F(DisplayHelpersTest, AnOriginIsMoved)
{
    const auto sprite = New<Sprite>();
    AddBox(*sprite, {10, 20, 40, 40});
    // The point counts from the corner of the bounds and is cut to whole pixels: 10 + 20 and 20 +
    // 20. The content moves the other way, so the bounds stay in place.
    UtilityHelper::changeRegPtF(*sprite, 20.9, 20, false);
    EXPECT_EQ(sprite->Position(), (Point{30, 40}));
    EXPECT_EQ(sprite->Bounds(), (Rect{10, 20, 40, 40}));

    UtilityHelper::SetRegistrationPointCenter(*sprite);
    EXPECT_EQ(sprite->Bounds().Center(), Point());
    sprite->SetScale(3);
    UtilityHelper::SetRegistrationPoint(*sprite, 1, 2, true);
    // The whole transform is replaced by the shift, so the scale of 3 is gone.
    EXPECT_EQ(sprite->Transform(), Matrix::Shift(-1, -2));
    EXPECT_EQ(sprite->ChildCount(), 2U);
}

} // namespace

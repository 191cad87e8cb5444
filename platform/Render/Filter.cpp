/*
 * Applies blurs, glows, shadows and colour matrices in place to premultiplied pixels, and tells
 * how far a filter paints beyond its content. Blurring works on one channel at a time, as repeated
 * box averages along rows and then columns. A glow blurs a copy of the alpha channel, turns it
 * into paint and merges that with the picture; a shadow is a glow with an offset. Filter sizes are
 * in stage units, and `unit` converts them to pixels along each axis.
 */
#include "platform/Render/Filter.h"

#include "platform/Core/Overloaded.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform {
namespace {

constexpr int ALPHA_SHIFT = 24;
constexpr int MOST_PASSES = 15;
constexpr double WIDEST_BLUR = 255;

/// One channel of a picture.
using Plane = std::vector<std::uint8_t>;

/// All four channels times `factor` / 255, two at a time.
std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t factor)
{
    const auto pair = [factor](std::uint32_t two) {
        // Each channel has 16 bits to itself here. The largest product, 255 * 255 + 128 = 65153,
        // still fits, so nothing carries into its neighbour as long as the factor is at most 255.
        const std::uint32_t product = (two & 0x00FF00FF) * factor + 0x00800080;
        // Divides by 255 with rounding, without a division: 255 * 255 gives 255 again, and 128 *
        // 128 gives 64.
        return ((product + ((product >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

// Rounds and limits to 0 to 255. Negative values and NaN fail the comparison and give 0.
std::uint32_t ToByte(double value)
{
    return value > 0 ? static_cast<std::uint32_t>(std::lround(std::min(value, 255.0))) : 0;
}

// Negative or NaN widths become 0, which turns off blurring along that axis. The width is capped
// in stage units, before scaling, so it may cover more than 255 pixels.
Blur Bounded(const Blur& blur)
{
    const auto width = [](double given) { return given > 0 ? std::min(given, WIDEST_BLUR) : 0; };
    return {width(blur.x), width(blur.y), std::clamp(blur.quality, 0, MOST_PASSES)};
}

/// An average over a stretch of any real width: whole pixels in the middle, and a part of one at each end.
struct Box
{
    // The width must be at least 1, or the end weight would turn negative. A width of 4 gives
    // radius 1, end weight 0.5 and share 0.25: three whole pixels and two halves.
    explicit Box(double width)
        : radius(static_cast<int>((width - 1) / 2)), endWeight(static_cast<float>((width - 1) / 2 - radius)),
          share(static_cast<float>(1 / width))
    {}

    std::uint8_t Average(int middle, int ends) const
    {
        const float sum = static_cast<float>(middle) + endWeight * static_cast<float>(ends);
        // Rounds to the nearest value, but an exact half goes down: 2.5 becomes 2.
        return static_cast<std::uint8_t>(static_cast<int>(sum * share + 0.499F));
    }

    // Must stay declared before `endWeight`, whose initialiser reads it.
    int radius;
    float endWeight;
    float share;
};

void BlurRows(Plane& plane, PixelSize size, Box box)
{
    // With running totals, a stretch of any width costs one subtraction.
    const int margin = box.radius + 1;
    const int span = 2 * box.radius + 1;
    // Entry i holds the sum of the pixels left of column i - margin. The first margin + 1 entries
    // stay 0 and the last ones repeat the row's total, so pixels beyond either edge count as
    // transparent without a bounds check.
    std::vector<int> totals(size.width + 2 * margin + 1);
    for (int y = 0; y < size.height; ++y) {
        std::uint8_t* row = &plane[static_cast<std::size_t>(y) * size.width];
        int total = 0;
        for (int x = 0; x < size.width; ++x)
            totals[margin + 1 + x] = total += row[x];
        if (total == 0)
            continue;
        std::fill(totals.end() - margin, totals.end(), total);
        const int* sums = totals.data();
        for (int x = 0; x < size.width; ++x) {
            // Sums the pixels from x - radius to x + radius. With radius 1, span is 3 and column 0
            // takes sums[4] - sums[1], which is pixels 0 and 1. The next line takes a stretch one
            // pixel wider on both sides and subtracts this one, which leaves the two ends.
            const int middle = sums[x + span + 1] - sums[x + 1];
            row[x] = box.Average(middle, sums[x + span + 2] - sums[x] - middle);
        }
    }
}

void BlurColumns(Plane& plane, PixelSize size, Box box)
{
    // Rows above the current one are overwritten but still needed for the sums, so they are read
    // from a copy.
    const Plane source = plane;
    const Plane blank(size.width);
    const auto rowAt = [&](int y) {
        return y >= 0 && y < size.height ? &source[static_cast<std::size_t>(y) * size.width] : blank.data();
    };
    std::vector<int> totals(size.width);
    int* middle = totals.data();
    // Starts above the picture so that the sums are already filled when row 0 is reached: with
    // radius 2, the steps at -2 and -1 take in rows 0 and 1, and the step at 0 adds row 2.
    for (int y = -box.radius; y < size.height; ++y) {
        const std::uint8_t* entering = rowAt(y + box.radius);
        const std::uint8_t* above = rowAt(y - box.radius - 1);
        const std::uint8_t* below = rowAt(y + box.radius + 1);
        for (int x = 0; x < size.width; ++x)
            middle[x] += entering[x] - above[x];
        if (y < 0)
            continue;
        std::uint8_t* row = &plane[static_cast<std::size_t>(y) * size.width];
        for (int x = 0; x < size.width; ++x)
            row[x] = box.Average(middle[x], above[x] + below[x]);
    }
}

void BlurPlane(Plane& plane, PixelSize size, const Blur& given, Point unit)
{
    const Blur blur = Bounded(given);
    // Repeating a box average brings it closer to a Gaussian blur. A width of one pixel or less
    // would change nothing and is skipped.
    for (int pass = 0; pass < blur.quality; ++pass) {
        if (blur.x * unit.x > 1)
            BlurRows(plane, size, Box(blur.x * unit.x));
        if (blur.y * unit.y > 1)
            BlurColumns(plane, size, Box(blur.y * unit.y));
    }
}

/// A channel of the picture, moved by whole pixels.
Plane Extract(Pixels pixels, int shift, int dx = 0, int dy = 0)
{
    const auto [width, height] = pixels.size;
    // The part of the result that the moved picture still covers; the rest stays 0. With dx = 3,
    // column 3 takes its value from column 0.
    const PixelRect filled = PixelRect::Of(pixels.size).Intersection({dx, dy, width, height});
    Plane plane(pixels.values.size());
    for (int y = filled.y; y < filled.Bottom(); ++y) {
        const std::uint32_t* from = &pixels.values[static_cast<std::size_t>(y - dy) * width + filled.x - dx];
        std::transform(from, from + filled.width, &plane[static_cast<std::size_t>(y) * width + filled.x],
                       [shift](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> shift); });
    }
    return plane;
}

void ApplyBlur(const Blur& blur, Pixels pixels, Point unit)
{
    // Alpha is blurred exactly as the colours are, so no colour can end up larger than its alpha.
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        Plane plane = Extract(pixels, shift);
        BlurPlane(plane, pixels.size, blur, unit);
        for (std::size_t i = 0; i < plane.size(); ++i)
            pixels.values[i] = (pixels.values[i] & ~(0xFFU << shift)) | std::uint32_t{plane[i]} << shift;
    }
}

void ApplyGlow(const Glow& glow, Point offset, Pixels pixels, Point unit)
{
    Plane spread = Extract(pixels, ALPHA_SHIFT, ToPixel(offset.x * unit.x), ToPixel(offset.y * unit.y));
    BlurPlane(spread, pixels.size, glow.blur, unit);

    // A blurred cover has only 256 possible values, so the paint for each is worked out once. A
    // cover of 100 with strength 2 and alpha 0.5 gives paint with an alpha of 100.
    std::array<std::uint32_t, 256> paints{};
    for (int cover = 0; cover < 256; ++cover) {
        // An inner glow is strongest where the blurred shape is thin, hence the reversed cover.
        const double amount = std::min(255.0, (glow.isInner ? 255 - cover : cover) * glow.strength);
        paints[cover] = Scaled(0xFF000000 | glow.color, ToByte(amount * std::min(glow.alpha, 1.0)));
    }
    for (std::size_t i = 0; i < spread.size(); ++i) {
        const std::uint32_t paint = paints[spread[i]];
        const std::uint32_t alpha = pixels.values[i] >> ALPHA_SHIFT;
        // A knockout drops the picture's colours, but its alpha still limits where paint goes
        // below.
        const std::uint32_t kept = glow.isKnockout ? 0 : pixels.values[i];
        // An inner glow lies over the picture and within its alpha. An outer one lies behind it
        // and fills only what the picture leaves open: at alpha 100, full paint adds 155. The sums
        // therefore stay within 255 and cannot spill into the next channel.
        if (glow.isInner)
            pixels.values[i] = Scaled(paint, alpha) + Scaled(kept, 255 - (paint >> ALPHA_SHIFT));
        else
            pixels.values[i] = kept + (paint && alpha < 255 ? Scaled(paint, 255 - alpha) : 0);
    }
}

void ApplyColorMatrix(const ColorMatrix& matrix, Pixels pixels)
{
    for (std::uint32_t& pixel : pixels.values) {
        const double alpha = pixel >> ALPHA_SHIFT;
        // Avoids a division by zero. Fully transparent pixels thus stay so, even if the matrix
        // adds a constant to alpha.
        if (alpha == 0)
            continue;
        // The matrix works on colours that are not multiplied by alpha: a stored 64 at alpha 128
        // goes in as 127.5. The result is multiplied by its new alpha at the end.
        const auto plain = [&](int shift) { return (pixel >> shift & 0xFF) * 255 / alpha; };
        const std::array<double, 4> in{plain(16), plain(8), plain(0), alpha};
        const auto out = [&](std::size_t row) {
            // A row holds the factors for red, green, blue and alpha, then a constant on the scale
            // of 0 to 255.
            const double* m = &matrix.values[row * 5];
            return ToByte(m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4]);
        };
        pixel = Scaled(0xFF000000 | out(0) << 16 | out(1) << 8 | out(2), out(3));
    }
}

double ReachOf(const Blur& given)
{
    const Blur blur = Bounded(given);
    // A pass spreads by about half the blur's width, so widths of 4 and 6 with 3 passes give 9.
    // The limits are the same as when blurring, so an oversized blur claims no more room than it
    // uses.
    return std::max(blur.x, blur.y) / 2 * blur.quality;
}

} // namespace

double Reach(const Filter& filter)
{
    // A shadow's distance may be negative, which only reverses its direction, so its absolute
    // value counts.
    return std::visit(
        Overloaded{
            [](const DropShadow& shadow) { return ReachOf(shadow.glow.blur) + std::abs(shadow.distance); },
            [](const Glow& glow) { return ReachOf(glow.blur); },
            [](const Blur& blur) { return ReachOf(blur); },
            [](const ColorMatrix&) { return 0.0; },
        },
        filter);
}

void ApplyFilter(const Filter& filter, Pixels pixels, Point unit)
{
    std::visit(
        Overloaded{
            [&](const DropShadow& shadow) {
                // Turns a point at the given distance on the x axis by the shadow's angle. The
                // offset is still in stage units; the glow scales it to whole pixels.
                ApplyGlow(shadow.glow, Matrix::Turn(shadow.angle).Apply(Point{shadow.distance, 0}), pixels, unit);
            },
            [&](const Glow& glow) { ApplyGlow(glow, {}, pixels, unit); },
            [&](const Blur& blur) { ApplyBlur(blur, pixels, unit); },
            [&](const ColorMatrix& matrix) { ApplyColorMatrix(matrix, pixels); },
        },
        filter);
}

} // namespace Platform

/*
 * Draws display objects into new pixel buffers and edits the pixels of existing bitmaps. New
 * buffers get their size from NewBuffer, which rounds it to whole pixels. Cropping and scaling
 * share OnWhite and so give opaque pictures, and fitting chains the two; the other snapshots start
 * from a buffer filled with 0, which is fully transparent. Cutting holes, smoothing and regulation
 * change the bitmap they are given instead of returning a new one.
 */
#include "engine/Helpers/BitmapHelper.h"

#include "engine/Maths/PerlinNoise.h"

#include <algorithm>
#include <cmath>

namespace TidbitEngine::BitmapHelper {
namespace {

constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

/// A part of a pixel gets a whole one, so that no edge is cut off.
Ref<PixelBuffer> NewBuffer(double width, double height, std::uint32_t fill = 0)
{
    // The small subtraction keeps rounding noise from adding a pixel: 100.0000001 gives 100, while
    // 100.2 gives 101. A length of 0 gives 1.
    const auto pixels = [](double length) { return std::max(ToPixel(std::ceil(length - 1e-6)), 1); };
    return New<PixelBuffer>(pixels(width), pixels(height), true, fill);
}

Ref<Bitmap> OnWhite(const DisplayObject& object, const Matrix& matrix, double width, double height)
{
    auto bitmap = New<Bitmap>(NewBuffer(width, height, OPAQUE_WHITE));
    bitmap->Buffer()->Draw(object, matrix);
    bitmap->SetSnapping(Snapping::Always);
    return bitmap;
}

} // namespace

Ref<Bitmap> copy(const Bitmap& source)
{
    if (!source.Buffer())
        return New<Bitmap>();
    // The new size is the shown one, but the pixels are copied one to one from the top left
    // corner, so a bitmap shown larger than its buffer leaves the rest transparent.
    const auto buffer = NewBuffer(source.Width(), source.Height());
    buffer->CopyFrom(*source.Buffer(), source.Buffer()->Bounds(), {});
    return New<Bitmap>(buffer);
}

Ref<Bitmap> DisplayObjectToBitmap(DisplayObject& object)
{
    const Rect bounds = object.OwnBounds();
    // Both sides must be 0 to count as empty. A level line with no height still has a width, and
    // gets a buffer one pixel high.
    if (bounds.width == 0 && bounds.height == 0)
        return New<Bitmap>();
    auto bitmap = New<Bitmap>(NewBuffer(bounds.width, bounds.height));
    const Matrix matrix = Matrix::Scale(object.ScaleX(), object.ScaleY())
                              .Then(Matrix::Turn(object.Rotation()))
                              .Then(Matrix::Shift(-bounds.x, -bounds.y));
    // The bitmap holds the filters while the object is drawn bare, and then hands them back. Drawn
    // with them, the object would show each effect twice: once in the pixels and once from the
    // bitmap.
    bitmap->SetFilters(object.Filters());
    object.SetFilters({});
    bitmap->Buffer()->Draw(object, matrix);
    object.SetFilters(bitmap->Filters());
    return bitmap;
}

// Multiplies the alpha in the rectangle by 0. The bitmap must have a buffer.
void makeTransparentPixels(Bitmap& bitmap, const Rect& rect)
{
    bitmap.Buffer()->MultiplyAlpha(rect, 0);
}

// The shift brings the point (x, y) to the buffer's top left corner, and the buffer's size cuts
// off the rest.
Ref<Bitmap> cropBitmap(const DisplayObject& object, double x, double y, double width, double height)
{
    return OnWhite(object, Matrix::Shift(-x, -y), width, height);
}

Ref<Bitmap> scaleBitmap(const DisplayObject& object, double scaleX, double scaleY)
{
    return OnWhite(object, Matrix::Scale(scaleX, scaleY), object.Width() * scaleX, object.Height() * scaleY);
}

// With `fills`, a 200x100 object for 100x100 has the ratios 0.5 and 1, takes 1, and loses 50
// pixels on the left and right when centred. Without it the scale is 0.5 and the result is 100x50,
// smaller than asked and not padded.
Ref<Bitmap> fitImageProportionally(const DisplayObject& object, double width, double height, bool centers, bool fills)
{
    // The braces matter: given a list, minmax returns values, whereas two separate arguments would
    // give references to temporaries that are gone after this line.
    const auto [smaller, larger] = std::minmax({width / object.Width(), height / object.Height()});
    const double scale = fills ? larger : smaller;
    auto scaled = scaleBitmap(object, scale, scale);
    const Point overflow{object.Width() * scale - width, object.Height() * scale - height};
    // The tolerance spares a second drawing when the sizes differ only by rounding. An overflow
    // below 0 means free space, which needs no crop either.
    if (std::max(overflow.x, overflow.y) < 1e-6)
        return scaled;
    return cropBitmap(*scaled, centers ? overflow.x / 2 : 0, centers ? overflow.y / 2 : 0, width, height);
}

void smoothing(Bitmap& bitmap)
{
    bitmap.SetSmooth(true);
}

void pluralSmoothing(const std::vector<Ref<DisplayObject>>& objects)
{
    for (const Ref<DisplayObject>& object : objects) {
        // The cast gives null for other kinds of object and for an empty reference, so both are
        // passed over.
        if (auto* bitmap = dynamic_cast<Bitmap*>(object.Get()))
            smoothing(*bitmap);
    }
}

// The part moves to the top left of a buffer of its own size, and the bitmap's position is left
// alone, so the picture shifts on screen unless the caller moves it.
void regulation(Bitmap& bitmap, const Rect& rect)
{
    const auto part = NewBuffer(rect.width, rect.height);
    part->CopyFrom(*bitmap.Buffer(), rect, {});
    bitmap.SetBuffer(part);
}

Ref<Bitmap> CenterBitmap(const DisplayObject& object, bool isSmooth)
{
    auto bitmap = New<Bitmap>(NewBuffer(object.Width(), object.Height()), isSmooth);
    // A 40x20 object around its origin spans -20 to 20 across, so it is shifted by (20, 10) to fit
    // the buffer. The position (-20, -10) then undoes that shift.
    bitmap->Buffer()->Draw(object, Matrix::Shift(object.Width() / 2, object.Height() / 2));
    bitmap->SetPosition(-object.Width() / 2, -object.Height() / 2);
    return bitmap;
}

bool IsEmpty(const PixelBuffer* buffer)
{
    if (!buffer)
        return true;
    const std::vector<std::uint32_t> pixels = buffer->ReadPixels();
    // Only the top byte, the alpha, counts: 0x00FFFFFF is as empty as 0.
    return std::none_of(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return pixel >> 24 > 0; });
}

void makePerlinNoise(PixelBuffer& buffer, const Vector2& baseFrequency, int seed, int octaves, bool isMono)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < buffer.Height(); ++y) {
        for (int x = 0; x < buffer.Width(); ++x) {
            // The place runs from 0 to just below 1 on both axes, so the pattern stretches with
            // the buffer instead of showing more cells in a larger one.
            const Vector2 place = Vector2(x, y).Div(Vector2(buffer.Width(), buffer.Height()));
            const auto channel = [&](std::uint32_t index) {
                // Each channel has a seed of its own, and neighbouring seeds share none: seed 1
                // uses 3 to 5, seed 2 uses 6 to 8. The unsigned factor lets a negative seed wrap
                // in a defined way.
                const double noise = PerlinNoise(place, baseFrequency, seed * 3U + index, octaves);
                // Maps -1 to 1 onto 0 to 255, with 0 giving 127. The clamp comes before the cast,
                // which is undefined for a negative value.
                return static_cast<std::uint32_t>(std::clamp(127.5 + 127.5 * noise, 0.0, 255.0));
            };
            const std::uint32_t red = channel(0);
            // The multiplication repeats one byte in all three channels, so 0x7F becomes 0x7F7F7F
            // and the other two noises need not be computed.
            pixels.push_back(0xFF000000 | (isMono ? red * 0x010101 : red << 16 | channel(1) << 8 | channel(2)));
        }
    }
    buffer.WritePixels(pixels);
}

} // namespace TidbitEngine::BitmapHelper

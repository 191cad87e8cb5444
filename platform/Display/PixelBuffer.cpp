/*
 * Records drawing steps as a list of placed parts and makes pixels of them only in `ReadPixels`.
 * `Add` appends a part and tells listeners such as a `Bitmap`. Surfaces hold colours multiplied by
 * their alpha while callers see plain ones, so reading and writing convert between the two.
 */
#include "platform/Display/PixelBuffer.h"

#include "platform/Core/Run.h"
#include "platform/Host/Host.h"
#include "platform/Render/Renderer.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::uint32_t ALPHA_BITS = 0xFF000000;

/// The three colours of a pixel times `by` over `over`.
std::uint32_t Rescaled(std::uint32_t pixel, std::uint32_t by, std::uint32_t over)
{
    std::uint32_t result = pixel & ALPHA_BITS;
    for (int shift = 0; over && shift < 24; shift += 8)
        result |= std::min(((pixel >> shift & 0xFF) * by + over / 2) / over, 255U) << shift;
    return result;
}

} // namespace

PixelBuffer::PixelBuffer(int width, int height, bool isTransparent, std::uint32_t fill)
    : _size{width, height}, _isTransparent(isTransparent)
{
    constexpr int LONGEST_SIDE = 8192;
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE)
        throw Error("A pixel buffer cannot be " + std::to_string(width) + " by " + std::to_string(height) + ".");
    // A fill of alpha 0 adds no part, so such a buffer starts with an empty list.
    if (const double alpha = isTransparent ? (fill >> 24) / 255.0 : 1; alpha > 0)
        Add({Drawing::MakeFill(Bounds().Corners(), fill & ~ALPHA_BITS), {}, alpha});
}

PixelBuffer::PixelBuffer(std::shared_ptr<const Surface> image) : _size(image->Size())
{
    ShowImage(std::move(image));
}

Ref<PixelBuffer> PixelBuffer::Clone() const
{
    auto clone = New<PixelBuffer>(Width(), Height(), _isTransparent);
    // This also replaces the black fill with which an opaque clone was constructed.
    clone->_parts = _parts;
    return clone;
}

void PixelBuffer::Draw(const DisplayObject& object, const Matrix& matrix)
{
    Add({object.Look(), matrix});
}

void PixelBuffer::CopyFrom(const PixelBuffer& source, const Rect& from, Point to)
{
    const Rect taken = from.Intersection(source.Bounds());
    // The shift comes from the unclipped `from`, so clipping does not move the pixels: with `from`
    // starting at x -10 and `to` at 0, the source's column 0 lands at 10.
    const Matrix shift = Matrix::Shift(to.x - from.x, to.y - from.y);
    // The piece has to be made before `Blank`, which may clear the very list it is made from when
    // a buffer copies from itself.
    const DrawingPtr piece = Drawing::Make(Drawing::Sheet{source._parts}, taken);
    Blank(shift.BoundsOf(taken));
    Add({piece, shift});
}

void PixelBuffer::MultiplyAlpha(const Rect& rect, double factor)
{
    // Erasing takes the complement: a factor of 0.25 erases with a strength of 0.75. An opaque
    // buffer is left alone.
    if (_isTransparent)
        Add({Drawing::Make(Drawing::Erase{}, rect), {}, 1 - std::clamp(factor, 0.0, 1.0)});
}

std::vector<std::uint32_t> PixelBuffer::ReadPixels() const
{
    std::vector<std::uint32_t> result;
    PerRun<Renderer>().Flatten(Drawing::MakeGroup(_parts), _size)->Edit([&](Pixels pixels) {
        for (const std::uint32_t pixel : pixels.values)
            result.push_back(Rescaled(pixel, 255, pixel >> 24));
    });
    return result;
}

void PixelBuffer::WritePixels(std::span<const std::uint32_t> pixels)
{
    // The copy below does not check the length of its target, so the counts must agree first.
    if (static_cast<std::int64_t>(pixels.size()) != PixelRect::Of(_size).Area())
        throw Error("The pixels do not match the size of their buffer.");
    auto image = CurrentHost().graphics.CreateSurface(_size);
    image->Edit([&](Pixels target) {
        std::transform(pixels.begin(), pixels.end(), target.values.begin(), [&](std::uint32_t pixel) {
            return _isTransparent ? Rescaled(pixel, pixel >> 24, 255) : pixel | ALPHA_BITS;
        });
    });
    ShowImage(std::move(image));
}

DrawingPtr PixelBuffer::Look(bool isSmooth) const
{
    return Drawing::Make(Drawing::Sheet{.parts = _parts, .isSmooth = isSmooth}, Bounds());
}

void PixelBuffer::ShowImage(std::shared_ptr<const Surface> image)
{
    // The image covers the whole buffer, so earlier parts would only lie hidden beneath it.
    _parts.clear();
    Add({Drawing::Make(Drawing::Image{std::move(image)}, Bounds())});
}

void PixelBuffer::Blank(const Rect& rect)
{
    // Forgetting what is covered keeps a buffer that is redrawn for ever from growing for ever.
    if (rect.Intersection(Bounds()) == Bounds())
        _parts.clear();
    // Opaque buffers are blanked to black and transparent ones by erasing, which is needless when
    // no part is left.
    if (!_isTransparent)
        Add({Drawing::MakeFill(rect.Corners(), 0x000000)});
    else if (!_parts.empty())
        MultiplyAlpha(rect, 0);
}

void PixelBuffer::Add(Placed part)
{
    _parts.push_back(std::move(part));
    Dispatch(Events::CHANGE);
}

} // namespace Platform

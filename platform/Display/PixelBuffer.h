#pragma once

#include "platform/Display/DisplayObject.h"

namespace Platform {

/// A picture of a fixed size to draw into, shown by a `Bitmap`. Sends `CHANGE`.
///
/// It remembers what was drawn, not the pixels that came of it: a snapshot costs nothing until it is shown, and
/// then it is as sharp as the original. Colours are 0xAARRGGBB.
class PixelBuffer : public EventDispatcher
{
public:
    /// An opaque buffer ignores the alpha of `fill` and stays opaque.
    PixelBuffer(int width, int height, bool isTransparent = true, std::uint32_t fill = 0x00000000);
    explicit PixelBuffer(std::shared_ptr<const Surface> image);

    int Width() const { return _size.width; }
    int Height() const { return _size.height; }
    Rect Bounds() const { return PixelRect::Of(_size).ToRect(); }

    Ref<PixelBuffer> Clone() const;

    /// Draws an object as it looks now, through `matrix` in place of its own transform and alpha.
    void Draw(const DisplayObject& object, const Matrix& matrix = {});
    /// Replaces the pixels at `to` by those of a part of another buffer.
    void CopyFrom(const PixelBuffer& source, const Rect& from, Point to);
    /// By a factor from 0 to 1.
    void MultiplyAlpha(const Rect& rect, double factor);

    /// Row after row.
    std::vector<std::uint32_t> ReadPixels() const;
    void WritePixels(std::span<const std::uint32_t> pixels);

    DrawingPtr Look(bool isSmooth) const;

private:
    void ShowImage(std::shared_ptr<const Surface> image);
    void Blank(const Rect& rect);
    void Add(Placed part);

    PixelSize _size;
    bool _isTransparent = true;
    std::vector<Placed> _parts;
};

} // namespace Platform

/*
 * Puts a pixel buffer on the display by passing the buffer's changes on as changes of its own
 * content. Without a buffer it has an empty box and draws an empty group.
 */
#include "platform/Display/Bitmap.h"

namespace Platform {

Bitmap::Bitmap(Ref<PixelBuffer> buffer, bool isSmooth) : _isSmooth(isSmooth)
{
    SetBuffer(std::move(buffer));
}

void Bitmap::SetBuffer(Ref<PixelBuffer> buffer)
{
    const Listener follow{this, &Bitmap::ContentChanged};
    // The old buffer must be left before the swap, or its later changes would still redraw this
    // object.
    if (_buffer)
        _buffer->RemoveListener(Events::CHANGE, follow);
    _buffer = std::move(buffer);
    if (_buffer)
        _buffer->AddListener(Events::CHANGE, follow);
    ContentChanged();
}

void Bitmap::SetSmooth(bool isSmooth)
{
    if (std::exchange(_isSmooth, isSmooth) != isSmooth)
        ContentChanged();
}

Rect Bitmap::BoundsUnder(const Matrix& matrix) const
{
    return matrix.BoundsOf(_buffer ? _buffer->Bounds() : Rect{});
}

DrawingPtr Bitmap::DrawContent() const
{
    return _buffer ? _buffer->Look(_isSmooth) : Drawing::MakeGroup({});
}

} // namespace Platform

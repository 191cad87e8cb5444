#pragma once

#include "platform/Display/PixelBuffer.h"

namespace Platform {

/// Shows a pixel buffer, or nothing, and follows its changes.
class Bitmap : public DisplayObject
{
public:
    explicit Bitmap(Ref<PixelBuffer> buffer = nullptr, bool isSmooth = true);

    const Ref<PixelBuffer>& Buffer() const { return _buffer; }
    void SetBuffer(Ref<PixelBuffer> buffer);

    /// Whether downloaded or written pixels blend when they are enlarged.
    void SetSmooth(bool isSmooth);

protected:
    Rect BoundsUnder(const Matrix& matrix) const override;
    DrawingPtr DrawContent() const override;

private:
    Ref<PixelBuffer> _buffer;
    bool _isSmooth;
};

} // namespace Platform

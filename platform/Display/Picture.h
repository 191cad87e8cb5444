#pragma once

#include "platform/Display/DisplayObject.h"

namespace Platform {

/// A piece of art inside a clip. All pictures of one drawing share their pixels.
class Picture : public DisplayObject
{
public:
    explicit Picture(DrawingPtr art) : _art(std::move(art)) {}

protected:
    Rect BoundsUnder(const Matrix& matrix) const override { return matrix.BoundsOf(_art->bounds); }
    DrawingPtr DrawContent() const override { return _art; }

private:
    DrawingPtr _art;
};

} // namespace Platform

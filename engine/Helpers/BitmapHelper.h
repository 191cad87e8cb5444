#pragma once

#include "engine/Maths/Vector2.h"
#include "platform/Display/Bitmap.h"

namespace TidbitEngine::BitmapHelper {

/// The bitmap's pixels at their own size, in a new buffer as large as the bitmap shows.
Ref<Bitmap> copy(const Bitmap& source);

/// A snapshot as large as the object's own bounds. The object's filters are not drawn in, but put on the bitmap.
/// An empty object gives a bitmap without a buffer.
Ref<Bitmap> DisplayObjectToBitmap(DisplayObject& object);

/// Cuts a hole; the rectangle is in the bitmap's pixels.
void makeTransparentPixels(Bitmap& bitmap, const Rect& rect);

// These three draw on opaque white.

Ref<Bitmap> cropBitmap(const DisplayObject& object, double x, double y, double width, double height);
Ref<Bitmap> scaleBitmap(const DisplayObject& object, double scaleX, double scaleY);
/// Scales evenly, to fill the size or else to fit inside it, and crops what overflows.
Ref<Bitmap> fitImageProportionally(const DisplayObject& object, double width, double height, bool centers = true,
                                   bool fills = true);

void smoothing(Bitmap& bitmap);
/// Passes over what is not a bitmap.
void pluralSmoothing(const std::vector<Ref<DisplayObject>>& objects);

/// Cuts the bitmap down to a part of its picture.
void regulation(Bitmap& bitmap, const Rect& rect);

/// A snapshot of an object that is drawn around its origin, placed so that it lies around its own.
Ref<Bitmap> CenterBitmap(const DisplayObject& object, bool isSmooth = true);

bool IsEmpty(const PixelBuffer* buffer);

/// Fills the buffer with fractal noise whose opposite edges match. The base frequency is the number of cells of the
/// coarsest octave across and down.
void makePerlinNoise(PixelBuffer& buffer, const Vector2& baseFrequency, int seed, int octaves = 5, bool isMono = true);

} // namespace TidbitEngine::BitmapHelper

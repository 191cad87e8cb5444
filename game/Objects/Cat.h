#pragma once

#include "game/Namespace.h"
#include "platform/Display/Bitmap.h"

namespace BosswickCom {

/// A cat that a character can be, with its picture.
class Cat : public Object
{
public:
    Cat(std::uint32_t id, Ref<PixelBuffer> picture) : _id(id), _picture(std::move(picture)) {}

    std::uint32_t ID() const { return _id; }
    /// A bitmap of its own on every read. A copy costs little: a buffer holds what was drawn into it.
    Ref<Bitmap> Image() const { return New<Bitmap>(_picture->Clone()); }

private:
    std::uint32_t _id;
    Ref<PixelBuffer> _picture;
};

} // namespace BosswickCom

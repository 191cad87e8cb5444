#pragma once

#include "engine/DisplayObjects/Base2DObject.h"
#include "engine/DisplayObjects/MovieClipController.h"
#include "engine/DisplayObjects/SpriteSheetController.h"

namespace TidbitEngine {

/// The holder of an animated clip, with its controller.
class AnimatedMC : public Base2DObject
{
public:
    explicit AnimatedMC(const Class& assetClass, bool centers = false);
    explicit AnimatedMC(std::string_view clipName, bool centers = false) : AnimatedMC(Class::OfClip(clipName), centers)
    {}

    /// Both are empty when the instance has no timeline. Both outlast `destroy`.
    const Ref<Platform::Clip>& Clip() const { return _clip; }
    const Ref<MovieClipController>& Animation() const { return _animation; }

    void ActivateSpriteSheet(const Bitmap& sheet, double tileWidth = 16, double tileHeight = 16);

private:
    Ref<Platform::Clip> _clip;
    Ref<MovieClipController> _animation;
    Ref<SpriteSheetController> _spriteSheet;
};

} // namespace TidbitEngine

/*
 * Adds playing by labels to an asset instance, and on demand a tile sheet as a further child.
 */
#include "engine/DisplayObjects/AnimatedMC.h"

namespace TidbitEngine {

AnimatedMC::AnimatedMC(const Class& assetClass, bool centers) : Base2DObject(assetClass, centers)
{
    // An instance that is no clip, or one that is not animated, leaves both members empty.
    if (auto* clip = dynamic_cast<Platform::Clip*>(DisplayObj().Get()); clip && clip->IsAnimated()) {
        _clip = clip;
        _animation = New<MovieClipController>(*clip);
    }
}

void AnimatedMC::ActivateSpriteSheet(const Bitmap& sheet, double tileWidth, double tileHeight)
{
    _spriteSheet = AddChild(New<SpriteSheetController>(sheet, tileWidth, tileHeight));
}

} // namespace TidbitEngine

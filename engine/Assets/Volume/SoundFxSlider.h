/*
 * Binds the slider to the sound effects volume, and has the check box state written to
 * `ChkBoxSoundFxSelect` too.
 */
#pragma once

#include "engine/Assets/Volume/BaseSlider.h"

namespace TidbitEngine {

class SoundFxSlider : public BaseSlider
{
public:
    SoundFxSlider()
        : BaseSlider({AudioManager::IS_SOUND_FX_MUTE, &AudioManager::SoundFxVolume, &AudioManager::SetSoundFxVolume,
                      &AudioManager::LastSoundFxVolume, &AudioManager::ChkBoxSoundFxSelect})
    {}
};

} // namespace TidbitEngine

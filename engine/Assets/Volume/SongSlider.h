/*
 * Binds the slider to the song volume and its mute flag, leaving `selection` null.
 */
#pragma once

#include "engine/Assets/Volume/BaseSlider.h"

namespace TidbitEngine {

class SongSlider : public BaseSlider
{
public:
    SongSlider()
        : BaseSlider({AudioManager::IS_SONG_MUTE, &AudioManager::SongVolume, &AudioManager::SetSongVolume,
                      &AudioManager::LastSongVolume})
    {}
};

} // namespace TidbitEngine

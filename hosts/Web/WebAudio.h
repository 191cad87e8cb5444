#pragma once

#include "platform/Host/Audio.h"

namespace Hosts {

/// Plays sounds with Web Audio. Each file is fetched by its path, beside the page, when it is first played, and
/// nothing sounds before the player's first click or key: browsers hold sound back until then.
class WebAudio : public Platform::Audio
{
public:
    /// Makes the page's audio context at once, so that the player's first gesture can let it sound.
    WebAudio();

    void Play(int channel, const Platform::Asset& sound, int times, double volume) override;
    void SetVolume(int channel, double volume) override;
    void Stop(int channel) override;
};

} // namespace Hosts

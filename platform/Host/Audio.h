#pragma once

#include "platform/Host/Asset.h"

namespace Platform {

class Audio
{
public:
    virtual ~Audio() = default;

    /// Plays a sound `times` times in a row, at a volume from 0 to 1. Channel numbers are never used twice.
    virtual void Play(int channel, const Asset& sound, int times, double volume) = 0;

    // A channel that has ended is left alone.
    virtual void SetVolume(int channel, double volume) = 0;
    virtual void Stop(int channel) = 0;
};

} // namespace Platform

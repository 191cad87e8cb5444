#pragma once

#include "platform/Host/Asset.h"

namespace Platform {

/// One playing of a sound. An empty channel, or one that has ended, ignores what it is told.
class SoundChannel
{
public:
    SoundChannel() = default;

    /// From 0 to 1.
    void SetVolume(double volume) const;
    void Stop() const;

private:
    friend class Sound;

    explicit SoundChannel(int number) : _number(number) {}

    int _number = 0;
};

class Sound
{
public:
    /// Raises an error when there is no such asset.
    explicit Sound(std::string_view className);

    /// From the start, `times` times in a row, alongside whatever else is sounding.
    SoundChannel Play(int times = 1, double volume = 1) const;

private:
    const Asset* _file;
};

} // namespace Platform

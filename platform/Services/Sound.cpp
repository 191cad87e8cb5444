/*
 * Starts sounds through the host's audio and steers each playing by a number. Play draws a fresh
 * number from a counter kept per run and wraps it in a SoundChannel, which sends later orders
 * under it.
 */
#include "platform/Services/Sound.h"

#include "platform/Core/Assets.h"
#include "platform/Core/Error.h"
#include "platform/Core/Run.h"
#include "platform/Host/Host.h"

#include <algorithm>

namespace Platform {
namespace {

struct ChannelNumbers : Object
{
    // Raised before use, so the first playing is 1 and 0 is left to mean an empty channel.
    int last = 0;
};

double Audible(double volume)
{
    // Thus 1.5 becomes 1, while -2 and NaN become 0.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

} // namespace

void SoundChannel::SetVolume(double volume) const
{
    if (_number)
        CurrentHost().audio.SetVolume(_number, Audible(volume));
}

void SoundChannel::Stop() const
{
    if (_number)
        CurrentHost().audio.Stop(_number);
}

Sound::Sound(std::string_view className) : _file(Assets::Find(Assets::Current().SoundClasses(), className))
{
    if (!_file)
        throw Error("There is no sound \"" + std::string(className) + "\".");
}

SoundChannel Sound::Play(int times, double volume) const
{
    const int number = ++PerRun<ChannelNumbers>().last;
    CurrentHost().audio.Play(number, *_file, std::max(times, 1), Audible(volume));
    return SoundChannel(number);
}

} // namespace Platform

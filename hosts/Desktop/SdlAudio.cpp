/*
 * Plays sounds through SDL_mixer, opening the device on first use. A repeated sound takes the
 * single music stream if that is free; other sounds are decoded whole, kept by asset and played on
 * a free voice. `Play` notes which channel got the stream or voice, and `SetVolume` and `Stop`
 * look it up there.
 */
#include "hosts/Desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Hosts {

using namespace Platform;

namespace {

// Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
int MixerVolume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

SDL_RWops* Reader(const Asset& sound)
{
    // Reads the asset's bytes in place, so they must outlive a stream that plays from them.
    return SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
}

} // namespace

SdlAudio::~SdlAudio()
{
    if (!_isOpen)
        return;
    // Music and chunks must be freed before the mixer closes.
    _stream.reset();
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::Play(int channel, const Asset& sound, int times, double volume)
{
    if (!Open() || (times > 1 && Stream(channel, sound, times, volume)))
        return;
    Mix_Chunk* chunk = Decoded(sound);
    // Gives -1 when all voices are busy, and the sound is then dropped.
    const int voice = Mix_GroupAvailable(-1);
    if (!chunk || voice < 0)
        return;
    _channelOfVoice[voice] = channel;
    Mix_Volume(voice, MixerVolume(volume));
    // The mixer counts extra loops here, so 3 times is passed as 2; `Mix_PlayMusic` takes the
    // number of plays itself.
    Mix_PlayChannel(voice, chunk, times - 1);
}

void SdlAudio::SetVolume(int channel, double volume)
{
    if (channel == _channelOfStream)
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const auto voice = VoiceOf(channel))
        Mix_Volume(*voice, MixerVolume(volume));
}

void SdlAudio::Stop(int channel)
{
    if (channel == _channelOfStream)
        Mix_HaltMusic();
    else if (const auto voice = VoiceOf(channel))
        Mix_HaltChannel(*voice);
}

bool SdlAudio::Open()
{
    // Set by the first attempt, so a failed opening is neither retried nor logged again.
    if (_subsystem)
        return _isOpen;
    _isOpen = _subsystem.emplace(SDL_INIT_AUDIO).IsStarted() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (_isOpen)
        Mix_AllocateChannels(VOICES);
    else
        _device.Log(std::string("warning: There will be no sound: ") + SDL_GetError());
    return _isOpen;
}

bool SdlAudio::Stream(int channel, const Asset& sound, int times, double volume)
{
    // Without a stream, `Play` falls back to a decoded chunk.
    Mix_Music* music = Mix_PlayingMusic() ? nullptr : Mix_LoadMUS_RW(Reader(sound), true);
    if (!music)
        return false;
    _stream.reset(music, Mix_FreeMusic);
    _channelOfStream = channel;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music, times);
    return true;
}

Mix_Chunk* SdlAudio::Decoded(const Asset& sound)
{
    // A failed decoding stays as an empty entry, so it is logged once.
    const auto [entry, isNew] = _decoded.try_emplace(&sound);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV_RW(Reader(sound), true), Mix_FreeChunk);
        if (!entry->second)
            _device.Log("warning: " + std::string(sound.path) + " cannot be played: " + SDL_GetError());
    }
    return entry->second.get();
}

std::optional<int> SdlAudio::VoiceOf(int channel) const
{
    const auto voice = std::find(_channelOfVoice.begin(), _channelOfVoice.end(), channel) - _channelOfVoice.begin();
    return voice < VOICES ? std::optional(static_cast<int>(voice)) : std::nullopt;
}

} // namespace Hosts

/*
 * Plays one song at a time and short effects, both by the key under which they were added. Songs
 * and effects have separate tables, channels and volumes. A sound must be added before it is
 * played, as unknown keys are ignored. The stored mute flags are read at the start of each song or
 * effect and act by setting the volume to 0, which stays until a volume is set again.
 */
#include "engine/Managers/AudioManager/AudioManager.h"

#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"

#include <algorithm>

namespace TidbitEngine {
namespace {

constexpr int SONG_LOOPS = 999;

bool IsStored(std::string_view flag)
{
    return SharedObjectManager::Instance().getData(flag).IsTrue();
}

} // namespace

void AudioManager::addSong(std::string_view soundClass, std::string_view key)
{
    // The first sound under a key stays; adding another under the same key changes nothing.
    _songs.try_emplace(std::string(key), soundClass);
}

void AudioManager::addSoundFX(std::string_view soundClass, std::string_view key)
{
    _effects.try_emplace(std::string(key), soundClass);
}

void AudioManager::playSong(std::string_view key)
{
    const auto song = _songs.find(key);
    // A song that is playing is not replaced: it has to be paused or stopped first.
    if (_isSongPlaying || song == _songs.end())
        return;
    // Before the song starts, so that not even its first moment is heard.
    if (IsStored(IS_SONG_MUTE))
        SetSongVolume(0);
    _activeSong = song->second;
    ResumeSong();
}

void AudioManager::stopSong(std::string_view key)
{
    if (_songs.contains(key))
        PauseSong();
}

void AudioManager::PauseSong()
{
    // The exchange clears the flag and tells whether there was anything to stop, so a second call
    // does nothing. The active song is kept for ResumeSong.
    if (std::exchange(_isSongPlaying, false))
        _songChannel.Stop();
}

void AudioManager::ResumeSong()
{
    // The song is tested first, so that without one the flag stays false; otherwise playSong would
    // refuse every later song. Play is given no position to continue from.
    if (_activeSong && !std::exchange(_isSongPlaying, true))
        _songChannel = _activeSong->Play(SONG_LOOPS, _songVolume);
}

void AudioManager::playSoundFX(std::string_view key)
{
    const auto effect = _effects.find(key);
    if (effect == _effects.end())
        return;
    if (IsStored(IS_SOUND_FX_MUTE))
        SetSoundFxVolume(0);
    // The channel and the key are overwritten by each effect, so stopping and volume changes reach
    // only the latest one.
    _effectChannel = effect->second.Play(1, _soundFxVolume);
    _latestEffect = key;
}

void AudioManager::stopSoundFX(std::string_view key)
{
    if (key == _latestEffect)
        _effectChannel.Stop();
}

void AudioManager::SetSongVolume(double volume)
{
    // Limits only the upper end, so 1.5 becomes 1. The value is kept for the next start as well as
    // applied to the present channel.
    _songVolume = std::min(volume, 1.0);
    _songChannel.SetVolume(_songVolume);
}

void AudioManager::SetSoundFxVolume(double volume)
{
    _soundFxVolume = std::min(volume, 1.0);
    _effectChannel.SetVolume(_soundFxVolume);
}

} // namespace TidbitEngine

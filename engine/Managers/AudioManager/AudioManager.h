#pragma once

#include "engine/Managers/Singleton.h"
#include "platform/Services/Sound.h"

#include <map>
#include <optional>

namespace TidbitEngine {

/// Plays one looping song at a time and any number of effects, by key. A key that is not registered does nothing.
class AudioManager : public Singleton<AudioManager>
{
public:
    // The flags in the local store. A set flag makes the next play set the volume to 0.
    static constexpr std::string_view IS_SONG_MUTE = "IsSongMute";
    static constexpr std::string_view IS_SOUND_FX_MUTE = "IsSoundFxMute";

    AudioManager() : Singleton("AudioManager.getInstance()") {}

    /// The first sound registered under a key stays.
    void addSong(std::string_view soundClass, std::string_view key);
    void addSoundFX(std::string_view soundClass, std::string_view key);

    /// Does nothing while any song plays.
    void playSong(std::string_view key);
    /// Stops whichever song plays, if the key is that of any song.
    void stopSong(std::string_view key);
    void PauseSong();
    /// Plays the last song again, from its start.
    void ResumeSong();

    void playSoundFX(std::string_view key);
    /// Stops the latest effect, if it is the one of this key.
    void stopSoundFX(std::string_view key);

    /// Up to 1. A new volume reaches the song, or the latest effect, at once.
    double SongVolume() const { return _songVolume; }
    double SoundFxVolume() const { return _soundFxVolume; }
    void SetSongVolume(double volume);
    void SetSoundFxVolume(double volume);

    // Kept here by the sliders.
    double LastSongVolume = 0.7;
    double LastSoundFxVolume = 0.5;
    bool ChkBoxSoundFxSelect = true;

private:
    using Registry = std::map<std::string, Sound, std::less<>>;

    Registry _songs;
    Registry _effects;
    double _songVolume = LastSongVolume;
    double _soundFxVolume = LastSoundFxVolume;

    std::optional<Sound> _activeSong;
    bool _isSongPlaying = false;
    SoundChannel _songChannel;
    SoundChannel _effectChannel;
    std::string _latestEffect;
};

} // namespace TidbitEngine

#pragma once

#include "hosts/Desktop/SdlSubsystem.h"
#include "platform/Host/Audio.h"
#include "platform/Host/Device.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

struct Mix_Chunk;

namespace Hosts {

/// Plays through SDL_mixer. The sound device is opened for the first sound; without one the game runs silent.
class SdlAudio : public Platform::Audio
{
public:
    explicit SdlAudio(Platform::Device& device) : _device(device) {}
    ~SdlAudio() override;

    void Play(int channel, const Platform::Asset& sound, int times, double volume) override;
    void SetVolume(int channel, double volume) override;
    void Stop(int channel) override;

private:
    static constexpr int VOICES = 32;

    bool Open();
    bool Stream(int channel, const Platform::Asset& sound, int times, double volume);
    Mix_Chunk* Decoded(const Platform::Asset& sound);
    std::optional<int> VoiceOf(int channel) const;

    Platform::Device& _device;
    std::optional<SdlSubsystem> _subsystem;
    bool _isOpen = false;

    std::map<const Platform::Asset*, std::shared_ptr<Mix_Chunk>> _decoded;
    std::array<int, VOICES> _channelOfVoice{};

    // A song is too long to decode beforehand. The mixer can stream one sound, which goes to one that repeats.
    std::shared_ptr<void> _stream;
    int _channelOfStream = 0;
};

} // namespace Hosts

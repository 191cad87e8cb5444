#pragma once

#include "hosts/Native/NativeDevice.h"
#include "platform/Host/Audio.h"
#include "platform/Host/Window.h"

#include <map>
#include <vector>

/// The parts of a host that only note down what they are told.
namespace Hosts {

struct RecordedAudio : Platform::Audio
{
    struct Playing
    {
        std::string sound;
        int times = 1;
        double volume = 1;
        bool isStopped = false;
    };

    void Play(int channel, const Platform::Asset& sound, int times, double volume) override
    {
        channels[channel] = {std::string(sound.Name()), times, volume};
    }
    void SetVolume(int channel, double volume) override { Find(channel).volume = volume; }
    void Stop(int channel) override { Find(channel).isStopped = true; }

    /// In the order in which they began. Whoever reads them may clear them.
    std::map<int, Playing> channels;

private:
    Playing& Find(int channel) { return channels.contains(channel) ? channels[channel] : _forgotten; }

    Playing _forgotten;
};

struct RecordedDevice : NativeDevice
{
    void Log(const std::string& line) override { log.push_back(line); }
    void SetKeepAwake(bool isAwake) override { isKeptAwake = isAwake; }
    void OpenUrl(const std::string& url, const std::string& window) override { opened.emplace_back(url, window); }

    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> opened;
    bool isKeptAwake = false;
};

struct RecordedWindow : Platform::Window
{
    Platform::PixelSize Size() const override { return screen->Size(); }
    Platform::Surface* Screen() override { return isWatched ? screen.get() : nullptr; }
    void Present(std::span<const Platform::PixelRect> /*changed*/) override { ++picturesShown; }
    void SetFullScreen(bool value) override { isFullScreen = value; }
    void SetCursor(Platform::Cursor value) override { cursor = value; }
    void SetTyping(bool value) override { isTyping = value; }

    std::unique_ptr<Platform::Surface> screen;
    bool isWatched = false; ///< Whether every tick draws, as it does in a real window.
    int picturesShown = 0;
    bool isFullScreen = false;
    bool isTyping = false;
    Platform::Cursor cursor = Platform::Cursor::Arrow;
};

} // namespace Hosts

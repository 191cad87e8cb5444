#pragma once

#include "hosts/Desktop/SdlAudio.h"
#include "hosts/Desktop/SdlWindow.h"
#include "hosts/Native/CairoGraphics.h"
#include "hosts/Native/CurlHttp.h"
#include "hosts/Native/FileStorage.h"
#include "hosts/Native/IcuCurrencies.h"
#include "hosts/Native/NativeDevice.h"
#include "platform/EventLoop.h"
#include "platform/Host/Host.h"

namespace Hosts {

/// A run in a window, on the real clock.
class DesktopHost : private NativeDevice
{
public:
    /// Opens the window and begins the run.
    DesktopHost(std::span<const Platform::Asset> assets, const std::filesystem::path& dataDir, bool isMobile);

    /// Returns when the window is closed or the application exits, once what is being sent has left, or after two
    /// seconds.
    void RunUntilExit();

private:
    void Log(const std::string& line) override;
    void SetKeepAwake(bool isAwake) override;
    void OpenUrl(const std::string& url, const std::string& window) override;

    CairoGraphics _graphics;
    SdlWindow _window;
    CurlHttp _http;
    SdlAudio _audio{*this};
    FileStorage _storage;
    IcuCurrencies _currencies;
    Platform::Host _host{_graphics, _window, _http, _audio, _storage, _currencies, *this};
    Platform::Millis _startedAt;
    Platform::EventLoop _loop;
};

} // namespace Hosts

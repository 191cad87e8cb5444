#pragma once

#include "hosts/Headless/PacedHttp.h"
#include "hosts/Headless/Recorders.h"
#include "hosts/Headless/TemporaryFolder.h"
#include "hosts/Native/CairoGraphics.h"
#include "hosts/Native/CurlHttp.h"
#include "hosts/Native/FileStorage.h"
#include "hosts/Native/IcuCurrencies.h"
#include "platform/EventLoop.h"
#include "platform/Host/Host.h"

#include <atomic>

namespace Hosts {

struct HeadlessSettings
{
    std::span<const Platform::Asset> assets;
    std::uint64_t seed = 1;
    bool isMobile = false;
    std::filesystem::path dataDir;              ///< A temporary folder when empty.
    Platform::Http* network = nullptr;          ///< The real one when null.
    std::chrono::milliseconds patience{10'000}; ///< See `PacedHttp`.
    Platform::Page* page = nullptr;
};

/// A run without a window, on a clock that moves only when it is told to.
class HeadlessHost
{
public:
    /// Noon in UTC on 10 March 2026: where the calendar stands when a run begins.
    static constexpr Platform::Millis START_DATE = 1'773'144'000'000;

    explicit HeadlessHost(const HeadlessSettings& settings);

    /// Lets time pass as on a machine that keeps up, and requests in flight finish.
    void Wait(Platform::Millis span);
    /// The same until a condition holds, or for `limit` at most. Tells whether it holds.
    bool WaitUntil(const std::function<bool()>& condition, Platform::Millis limit);
    /// Lets time pass in one tick, as on a machine that stalls.
    void Stall(Platform::Millis span);

    // Input takes no time, and lets no request finish. Points are on the stage.

    void Send(Platform::Input::Any input);
    void Hover(Platform::Point point);
    void Press(Platform::Point point);
    void Release(Platform::Point point);
    void Click(Platform::Point point);

    void Resize(Platform::PixelSize size);
    /// The screen, brought up to date.
    Platform::Surface& Picture();

    /// The virtual clock's date, for a server that shares it. Any thread may ask.
    Platform::Millis Calendar() const { return START_DATE + _now; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    Platform::EventLoop& Loop() { return _loop; }
    RecordedWindow& Window() { return _window; }
    RecordedAudio& Audio() { return _audio; }
    RecordedDevice& Device() { return _device; }
    std::vector<Platform::HttpRequest> TakeRequests() { return _http.TakeRequests(); }

private:
    void Tick(Platform::Millis span = 0) { _loop.Tick(_now = Platform::Now() + span); }

    std::atomic<Platform::Millis> _now = 0;
    std::optional<TemporaryFolder> _temporaryData;
    std::filesystem::path _dataDir;
    CairoGraphics _graphics;
    RecordedWindow _window;
    CurlHttp _realNetwork;
    PacedHttp _http;
    RecordedAudio _audio;
    FileStorage _storage;
    IcuCurrencies _currencies;
    RecordedDevice _device;
    Platform::Host _host;
    Platform::EventLoop _loop;
};

} // namespace Hosts

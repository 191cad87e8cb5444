#pragma once

#include "hosts/Web/BrowserPage.h"
#include "hosts/Web/BrowserStorage.h"
#include "hosts/Web/BrowserWindow.h"
#include "hosts/Web/CanvasGraphics.h"
#include "hosts/Web/FetchHttp.h"
#include "hosts/Web/IntlCurrencies.h"
#include "hosts/Web/WebAudio.h"
#include "platform/EventLoop.h"
#include "platform/Host/Host.h"

#include <functional>

namespace Hosts {

/// A run in a web page, driven by the browser's animation frames. The page's settings name the servers.
class WebHost : private Platform::Device
{
public:
    /// Calls `begin` once the pictures are ready to draw. The host lives as long as the page. `isBusy` tells a test
    /// when the game is between screens.
    static void Start(std::span<const Platform::Asset> assets, std::function<void()> begin,
                      std::function<bool()> isBusy);

    /// `now` in milliseconds since the page was opened.
    void Frame(double now);

private:
    WebHost(std::span<const Platform::Asset> assets, std::function<void()> begin, std::function<bool()> isBusy);

    void Begin(double now);
    /// Stops the game, and says why in the page.
    void Fail(const std::string& reason);

    void Log(const std::string& line) override;
    void SetKeepAwake(bool isAwake) override;
    void OpenUrl(const std::string& url, const std::string& window) override;
    std::string SystemName() const override;
    std::size_t MemoryInUse() const override;

    std::span<const Platform::Asset> _assets;
    std::function<void()> _begin;
    std::function<bool()> _isBusy;
    CanvasGraphics _graphics;
    BrowserWindow _window{_graphics};
    FetchHttp _http;
    WebAudio _audio;
    BrowserStorage _storage;
    IntlCurrencies _currencies;
    BrowserPage _page;
    Platform::Host _host{_graphics, _window, _http, _audio, _storage, _currencies, *this, &_page};
    double _startedAt = 0;
    bool _hasFailed = false;
    std::optional<Platform::EventLoop> _loop;
};

} // namespace Hosts

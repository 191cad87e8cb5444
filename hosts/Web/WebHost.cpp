/*
 * Runs the game from the browser's frames. `Start` makes the single host, whose constructor sends
 * off the SVG files, and then asks the script for frames. Each one enters through
 * `bosswick_frame`; `Frame` waits until the pictures are ready, calls `Begin` once, and from then
 * on feeds the event loop. An exception on that path ends in `Fail`, after which frames do
 * nothing.
 */
#include "hosts/Web/WebHost.h"

#include "hosts/Web/Browser.h"
#include "hosts/Web/WebDriver.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"

#include <emscripten/emscripten.h>

extern "C"
{
    void bosswick_frames_start();
    char* bosswick_page_settings();
    void bosswick_page_started();
    void bosswick_page_fail(const char* text);
    double bosswick_device_calendar();
    double bosswick_device_seed();
    void bosswick_device_log(const char* line);
    void bosswick_device_keep_awake(bool isAwake);
    void bosswick_device_open(const char* url, const char* window);
    char* bosswick_device_system();
}

namespace Hosts {

using namespace Platform;

namespace {

// Set by `Start` before the frames begin, because `bosswick_frame` uses it without a test.
WebHost* theHost = nullptr;

std::string WithoutSlash(std::string address)
{
    // Takes off every closing slash: "game//" becomes "game", and "/" becomes empty.
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

} // namespace

void WebHost::Start(std::span<const Asset> assets, std::function<void()> begin, std::function<bool()> isBusy)
{
    theHost = new WebHost(assets, std::move(begin), std::move(isBusy)); // NOLINT: it lives as long as the page
    bosswick_frames_start();
}

WebHost::WebHost(std::span<const Asset> assets, std::function<void()> begin, std::function<bool()> isBusy)
    : _assets(assets), _begin(std::move(begin)), _isBusy(std::move(isBusy))
{
    // Only the span is kept, so the assets themselves must live as long as the host.
    _graphics.Prepare(assets);
}

void WebHost::Frame(double now)
{
    if (_hasFailed)
        return;
    try {
        // An empty loop marks a game that has not begun; frames until then only ask after the
        // pictures.
        if (!_loop) {
            if (!_graphics.IsReady())
                return;
            Begin(now);
        }
        // Input, the page's calls and decoded images all go in before the tick, so that this frame
        // can already act on them.
        for (Input::Any& input : _window.TakeInput())
            _loop->Send(std::move(input));
        _page.Deliver();
        _graphics.Deliver();
        // The loop's time starts at its first frame: begun at 5000, a frame at 5016 ticks with 16.
        _loop->Tick(static_cast<Millis>(now - _startedAt));
    } catch (const std::exception& error) {
        // Whatever the loop does not catch leaves the run in no state to go on.
        Fail(error.what());
    } catch (...) {
        Fail("an unknown error");
    }
}

void WebHost::Fail(const std::string& reason)
{
    _hasFailed = true;
    bosswick_page_fail(reason.c_str());
}

void WebHost::Begin(double now)
{
    _startedAt = now;
    // The loop is made and the addresses are set before `_begin` runs, so the game finds both in
    // place.
    _loop.emplace(_host, RunSettings{.assets = _assets,
                                     .seed = static_cast<std::uint64_t>(bosswick_device_seed()),
                                     .startDate = static_cast<Millis>(bosswick_device_calendar()),
                                     .isMobile = false});

    const Value settings = Json::Parse(Browser::TakeText(bosswick_page_settings()));
    auto& configuration = Configuration::Current();
    configuration.serverAddress = WithoutSlash(settings["server"].ToText());
    const std::string social = settings["social"].ToText();
    // Without an address of its own, the social server is taken to be the main one, whose closing
    // slashes are already gone.
    configuration.socialAddress = social.empty() ? configuration.serverAddress : WithoutSlash(social);
    if (settings["driver"].IsTrue())
        WebDriver::Open(_isBusy);
    _begin();
    bosswick_page_started();
}

void WebHost::Log(const std::string& line)
{
    bosswick_device_log(line.c_str());
}

void WebHost::SetKeepAwake(bool isAwake)
{
    bosswick_device_keep_awake(isAwake);
}

void WebHost::OpenUrl(const std::string& url, const std::string& window)
{
    bosswick_device_open(url.c_str(), window.c_str());
}

std::string WebHost::SystemName() const
{
    return Browser::TakeText(bosswick_device_system());
}

std::size_t WebHost::MemoryInUse() const
{
    // This is the length of the whole WebAssembly heap, including parts that are free at the
    // moment.
    return static_cast<std::size_t>(EM_ASM_INT({ return HEAP8.length; }));
}

} // namespace Hosts

extern "C" EMSCRIPTEN_KEEPALIVE void bosswick_frame(double now)
{
    Hosts::theHost->Frame(now);
}

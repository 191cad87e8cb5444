/*
 * Drives the game's event loop on a virtual clock, with recorders in place of window, sound and
 * device. Time passes only in `Tick`, which moves the clock and runs the loop once; input and
 * resizing tick by 0 ms, and only waits and stalls add time.
 */
#include "hosts/Headless/HeadlessHost.h"

#include "platform/Display/Stage.h"

#include <algorithm>

namespace Hosts {

using namespace Platform;

// `_temporaryData` is declared before `_dataDir`, whose initializer fills it; the other way round,
// its own initialization would come later and empty it.
HeadlessHost::HeadlessHost(const HeadlessSettings& settings)
    : _dataDir(settings.dataDir.empty() ? _temporaryData.emplace().Path() : settings.dataDir),
      _http(settings.network ? *settings.network : _realNetwork, settings.patience),
      _storage(_dataDir), _host{_graphics, _window, _http, _audio, _storage, _currencies, _device, settings.page},
      _loop(_host, {settings.assets, settings.seed, START_DATE, settings.isMobile})
{
    Resize(PixelRect::Covering(Stage::AREA).Size());
}

void HeadlessHost::Wait(Millis span)
{
    WaitUntil([] { return false; }, span);
}

bool HeadlessHost::WaitUntil(const std::function<bool()>& condition, Millis limit)
{
    // Replies take no time, but an endless chain of requests must not stop the clock for good.
    constexpr int MOST_ROUNDS_AT_ONCE = 1000;
    const Millis end = Now() + limit;
    int rounds = 0;
    for (Tick(); !condition();) {
        if (rounds++ < MOST_ROUNDS_AT_ONCE && (_http.Gather() || _loop.NextDeadline() <= Now())) {
            Tick();
        } else if (Now() < end) {
            // Jumps straight to the next deadline or the end: at 0, with an end of 100 and a
            // deadline at 30, this ticks by 30. After 1000 rounds in which time stood still, it
            // steps 1 ms.
            Tick(rounds > MOST_ROUNDS_AT_ONCE ? 1 : std::min(_loop.NextDeadline(), end) - Now());
            rounds = 0;
        } else {
            return false;
        }
    }
    return true;
}

void HeadlessHost::Stall(Millis span)
{
    _http.Gather();
    Tick(span);
}

void HeadlessHost::Send(Input::Any input)
{
    _loop.Send(std::move(input));
    Tick();
}

void HeadlessHost::Hover(Point point)
{
    Send(Input::PointerMove{Stage::Current().ToScreen(point)});
}

void HeadlessHost::Press(Point point)
{
    Hover(point);
    Send(Input::PointerDown());
}

void HeadlessHost::Release(Point point)
{
    Hover(point);
    Send(Input::PointerUp());
}

void HeadlessHost::Click(Point point)
{
    Press(point);
    Send(Input::PointerUp());
}

void HeadlessHost::Resize(PixelSize size)
{
    if (!_window.screen || _window.Size() != size)
        _window.screen = _graphics.CreateSurface(size);
    Tick();
}

Surface& HeadlessHost::Picture()
{
    // An unwatched window has no screen to draw on, so it is watched for this one drawing.
    const bool wasWatched = std::exchange(_window.isWatched, true);
    Stage::Current().Draw();
    _window.isWatched = wasWatched;
    return *_window.screen;
}

} // namespace Hosts

#include "hosts/Desktop/DesktopHost.h"

#include "platform/Core/Application.h"

#include <SDL.h>

#include <ctime>
#include <iostream>
#include <random>
#include <thread>

namespace Hosts {

using namespace Platform;

namespace {

constexpr Millis HTTP_POLL_INTERVAL = 4;
/// How long what is still being sent at exit may take to leave.
constexpr Millis EXIT_PATIENCE = 2000;

/// Counts on while the machine sleeps, and ignores changes to the calendar.
constexpr clockid_t ELAPSED = CLOCK_BOOTTIME;

Millis Read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return Millis{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

} // namespace

DesktopHost::DesktopHost(std::span<const Asset> assets, const std::filesystem::path& dataDir, bool isMobile)
    : _window(_graphics, isMobile), _storage(dataDir), _startedAt(Read(ELAPSED)),
      _loop(_host, {assets, std::random_device()(), Read(CLOCK_REALTIME), isMobile})
{}

void DesktopHost::RunUntilExit()
{
    const auto now = [this] { return Read(ELAPSED) - _startedAt; };
    for (_loop.Tick(now()); !Application::Current().HasExited(); _loop.Tick(now())) {
        const Millis patience = std::min(_loop.NextDeadline() - now(), _http.IsBusy() ? HTTP_POLL_INTERVAL : NEVER);
        for (Input::Any& input : _window.WaitForInput(patience))
            _loop.Send(std::move(input));
    }

    // The game waits for no reply at exit, but what it sent last, such as the report of a fight that the player
    // walked out of, must still reach the server.
    for (const Millis end = now() + EXIT_PATIENCE; _http.IsBusy() && now() < end;) {
        _http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(HTTP_POLL_INTERVAL));
    }
}

void DesktopHost::Log(const std::string& line)
{
    std::cerr << line << '\n';
}

void DesktopHost::SetKeepAwake(bool isAwake)
{
    if (isAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopHost::OpenUrl(const std::string& url, const std::string& /*window*/)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log("warning: No browser could be opened.");
}

} // namespace Hosts

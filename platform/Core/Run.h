#pragma once

#include "platform/Core/Callback.h"
#include "platform/Core/Time.h"
#include "platform/Host/Asset.h"

#include <exception>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

struct Host;

/// What a run starts from. The same settings and the same input repeat a run exactly.
struct RunSettings
{
    std::span<const Asset> assets;
    std::uint64_t seed = 1;
    Millis startDate = 0; ///< The calendar's time when the run's clock reads 0, counted from 1970 in UTC.
    bool isMobile = false;
};

/// One run of the program: its host, its clock and its singletons. `EventLoop` makes it and drives it.
/// A process has one at a time, and the next starts from nothing.
class Run
{
public:
    Run(const Host& host, const RunSettings& settings);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    static Run& Current();

    const Host& GetHost() const { return _host; }
    const RunSettings& Settings() const { return _settings; }

    /// Milliseconds since the run began. Within a timer or a frame it is the moment at which that was due.
    Millis Now() const { return _now; }
    /// The time that the host last told. It is ahead of `Now` while the loop catches up.
    Millis HostTime() const { return _hostTime; }

    /// The run's one `T`, made on first use.
    template <class T>
    T& Singleton()
    {
        static const std::size_t slot = NextSlot();
        Object* found = slot < _singletons.size() ? _singletons[slot].Get() : nullptr;
        return static_cast<T&>(found ? *found : SetSingleton(slot, New<T>()));
    }

    /// Owns an object that must finish its work whoever waits for it, until `Release` or the end of the run.
    void Keep(Object& object);
    void Release(Object& object);

    /// Calls back from the loop, after the running handler has returned.
    void Post(Callback<> callback);

    /// Runs a function that nobody waits for: an error ends the function and is reported as uncaught.
    template <class F>
    static void Guard(const F& function)
    {
        try {
            function();
        } catch (const std::exception& error) {
            ReportUncaught(error.what());
        }
    }

private:
    friend class EventLoop;

    static std::size_t NextSlot();
    static void ReportUncaught(const std::string& text);
    Object& SetSingleton(std::size_t slot, Ref<Object> object);

    const Host& _host;
    RunSettings _settings;
    Millis _now = 0;
    Millis _hostTime = 0;
    std::vector<Ref<Object>> _singletons;
    std::unordered_map<Object*, Ref<Object>> _kept;
    std::vector<Callback<>> _posted;
};

template <class T>
T& PerRun()
{
    return Run::Current().Singleton<T>();
}

inline const Host& CurrentHost()
{
    return Run::Current().GetHost();
}

/// The millisecond clock.
inline Millis Now()
{
    return Run::Current().Now();
}

} // namespace Platform

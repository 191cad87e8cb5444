#pragma once

#include "platform/Core/EventDispatcher.h"
#include "platform/Core/Time.h"

#include <map>
#include <optional>

namespace Platform {

/// Sends `TICK` after every delay, and `COMPLETE` after the last. It ends with its owner, who keeps a `Ref` to it.
/// Ticks are never lost: after a stall they all come, in order.
class Timer : public EventDispatcher
{
public:
    static constexpr int ENDLESS = 0;

    /// A timer that has not started.
    explicit Timer(Millis delay, int repeatCount = ENDLESS);
    ~Timer() override;

    [[nodiscard]] static Ref<Timer> Every(Millis delay, Listener onTick);
    [[nodiscard]] static Ref<Timer> After(Millis delay, Listener onTick);

    void Start();
    void Stop();
    /// Stops, and forgets the ticks so far.
    void Reset();
    bool IsRunning() const { return _turn.has_value(); }

    /// A running timer counts the new delay from now.
    void SetDelay(Millis delay);
    void SetRepeatCount(int repeatCount) { _repeatCount = repeatCount; }
    int TickCount() const { return _tickCount; }

    /// Timers that exist, and those of them that run.
    static std::size_t LiveCount();
    static std::size_t RunningCount();

private:
    friend class TimerQueue;

    /// When a tick is due, and its place among the ticks of that moment.
    using Turn = std::pair<Millis, std::uint64_t>;

    void Tick();

    Millis _delay = 1;
    int _repeatCount;
    int _tickCount = 0;
    std::optional<Turn> _turn;
};

/// The running timers, soonest first.
class TimerQueue : public Object
{
public:
    Millis NextDeadline();
    void RunDue();

private:
    friend class Timer;

    std::map<Timer::Turn, Weak<Timer>> _turns;
    std::uint64_t _turnsGiven = 0;
};

} // namespace Platform

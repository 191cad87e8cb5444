/*
 * Runs timers from a queue of turns ordered by due time. Starting a timer enters a turn, stopping
 * takes it out, and RunDue ticks the earliest until none is due. A timer moves to its next turn
 * before its listeners run, so they may stop, reset or restart it.
 */
#include "platform/Core/Timer.h"

#include "platform/Core/Run.h"

#include <algorithm>

namespace Platform {
namespace {

std::size_t liveCount = 0;

Ref<Timer> Started(Millis delay, int repeatCount, Listener onTick)
{
    auto timer = New<Timer>(delay, repeatCount);
    timer->AddListener(Events::TICK, std::move(onTick));
    timer->Start();
    return timer;
}

} // namespace

Timer::Timer(Millis delay, int repeatCount) : _repeatCount(repeatCount)
{
    SetDelay(delay);
    ++liveCount;
}

Timer::~Timer()
{
    --liveCount;
}

std::size_t Timer::LiveCount()
{
    return liveCount;
}

std::size_t Timer::RunningCount()
{
    auto& queue = PerRun<TimerQueue>();
    queue.NextDeadline();
    return std::count_if(queue._turns.begin(), queue._turns.end(), [](const auto& turn) { return turn.second; });
}

Ref<Timer> Timer::Every(Millis delay, Listener onTick)
{
    return Started(delay, ENDLESS, std::move(onTick));
}

Ref<Timer> Timer::After(Millis delay, Listener onTick)
{
    return Started(delay, 1, std::move(onTick));
}

void Timer::Start()
{
    if (IsRunning())
        return;
    auto& queue = PerRun<TimerQueue>();
    // The running number settles ties: of two timers due at the same moment, the one started first
    // ticks first.
    _turn = Turn(Now() + _delay, queue._turnsGiven++);
    queue._turns.emplace(*_turn, this);
}

void Timer::Stop()
{
    if (IsRunning())
        PerRun<TimerQueue>()._turns.erase(*std::exchange(_turn, std::nullopt));
}

void Timer::Reset()
{
    Stop();
    _tickCount = 0;
}

// A delay of 0 becomes 1, and the upper bound keeps the sum in Start from overflowing. A running
// timer begins its wait afresh with the new delay.
void Timer::SetDelay(Millis delay)
{
    // With no delay at all the clock would never get past this moment.
    _delay = std::clamp<Millis>(delay, 1, NEVER / 2);
    if (IsRunning()) {
        Stop();
        Start();
    }
}

void Timer::Tick()
{
    ++_tickCount;
    // The count survives Stop, so a finished timer started again without Reset ticks once more and
    // completes again.
    const bool isLast = _repeatCount != ENDLESS && _tickCount >= _repeatCount;
    Stop();
    // Now is the moment this tick was due, so a delay of 100 gives 100, 200, 300 even when the
    // host is late.
    if (!isLast)
        Start();
    Dispatch(Events::TICK);
    // A listener may have started the timer again, and then it is not complete.
    if (isLast && !IsRunning())
        Dispatch(Events::COMPLETE);
}

Millis TimerQueue::NextDeadline()
{
    // A timer's destructor leaves its turn in the queue, so turns without a timer are swept away
    // here once they reach the front.
    while (!_turns.empty() && !_turns.begin()->second)
        _turns.erase(_turns.begin());
    return _turns.empty() ? NEVER : _turns.begin()->first.first;
}

void TimerQueue::RunDue()
{
    // Asked anew each round, since a tick may add or remove turns. It also leaves a live timer in
    // front, and an empty queue gives NEVER, which ends the loop.
    while (NextDeadline() <= Now()) {
        _turns.begin()->second->Tick();
        Object::DestroyUnowned();
    }
}

} // namespace Platform

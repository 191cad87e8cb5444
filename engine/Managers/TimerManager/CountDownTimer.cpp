/*
 * Turns the one-second ticks of the base timer into a countdown. start hooks On_Tick up and sets
 * how many ticks may still come; each tick lowers the remainder, rewrites the field and, at zero,
 * runs the callback. After that the countdown either stops or fills up again from the given
 * duration.
 */
#include "engine/Managers/TimerManager/CountDownTimer.h"

#include "engine/Helpers/StringHelper.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "platform/Core/Run.h"
#include "platform/Data/Numbers.h"

#include <algorithm>

namespace TidbitEngine {
namespace {

int Duration(int minutes, int seconds)
{
    // Worked out as a double, so many minutes cannot overflow an int; a negative sum becomes 0.
    // For 1 and 30 it gives 90.
    return static_cast<int>(std::clamp<double>(minutes * 60.0 + seconds, 0, std::numeric_limits<int>::max()));
}

} // namespace

CountDownTimer::CountDownTimer(int minutes, int seconds, TextField* field, CompleteCallback onComplete, std::string id)
    : Timer(1000), _field(field), _startingText(field ? field->Text() : ""), _onComplete(std::move(onComplete)),
      _id(std::move(id)), _givenDuration(Duration(minutes, seconds)), _fullDuration(_givenDuration),
      _remainder(_givenDuration)
{
    Write();
}

void CountDownTimer::start()
{
    // Only the first of several starts in a row adds the listener.
    if (!std::exchange(_isStarted, true))
        EventManager::addEventListener(*this, Events::TICK, {this, &CountDownTimer::On_Tick});
    LimitTicks();
    Start();
}

void CountDownTimer::stop()
{
    _isStarted = false;
    Stop();
    EventManager::removeEventListener(*this, Events::TICK, {this, &CountDownTimer::On_Tick});
}

void CountDownTimer::reset()
{
    stop();
    _remainder = _fullDuration = _givenDuration;
}

void CountDownTimer::repeatTimer(bool repeats)
{
    _repeats = repeats;
    LimitTicks();
}

int CountDownTimer::getProg() const
{
    // Five ticks of 20 seconds give 25; a duration of 0 would divide by zero.
    return _fullDuration == 0 ? 0 : ToInteger(100.0 * _ticks / _fullDuration);
}

void CountDownTimer::On_Tick()
{
    ++_ticks;
    _remainder = std::max(_remainder - 1, 0);
    Write();
    if (_remainder > 0)
        return;

    Run::Guard([this] { _onComplete(_id); });
    if (!_repeats)
        return stop();
    _remainder = _fullDuration = _givenDuration;
    Write();
    if (_isStarted)
        Start(); // The callback may have turned repetition on, after what was to be the last tick.
}

void CountDownTimer::StartOver(int minutes, int seconds)
{
    stop();
    // The given duration stays as it was, so reset and a repeat return to that one. SetMinutes(2)
    // at 0:15 gives 135 seconds.
    _remainder = _fullDuration = Duration(minutes, seconds);
    Write();
    start();
}

void CountDownTimer::LimitTicks()
{
    // The limit includes the ticks already counted: after 5 ticks with 10 seconds left it is 15. A
    // remainder of 0 still gets one tick, in which On_Tick can complete.
    SetRepeatCount(_repeats ? ENDLESS : ToInteger(static_cast<double>(TickCount()) + std::max(_remainder, 1)));
}

void CountDownTimer::Write() const
{
    if (_field)
        _field->SetText(_startingText + std::to_string(Minutes()) + ":" + StringHelper::TwoDigits(Seconds()));
}

} // namespace TidbitEngine

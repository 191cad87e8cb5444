#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Timer.h"
#include "platform/Text/TextField.h"

namespace TidbitEngine {

/// Counts minutes and seconds down, writes them as "0:15" after a field's own text, and calls back at zero.
/// It ends with its owner, who keeps a `Ref` to it.
class CountDownTimer : public Timer
{
public:
    /// May take the countdown's id.
    using CompleteCallback = Callback<const std::string&>;

    CountDownTimer(int minutes, int seconds, TextField* field = nullptr, CompleteCallback onComplete = nullptr,
                   std::string id = "");

    /// Goes on from the remainder.
    void start();
    void stop();
    /// Stops and goes back to the duration that it was made with, but writes nothing.
    void reset();
    /// Whether it starts over at zero.
    void repeatTimer(bool repeats);

    int Minutes() const { return _remainder / 60; }
    int Seconds() const { return _remainder % 60; }
    /// These make the result the full duration, write it, and start the countdown.
    void SetMinutes(int minutes) { StartOver(minutes, Seconds()); }
    void SetSeconds(int seconds) { StartOver(Minutes(), seconds); }

    /// The full duration and the remainder, in seconds.
    int TimeTotal() const { return _fullDuration; }
    int TotalSeconds() const { return _remainder; }
    /// The ticks since it was made.
    int TimeLoaded() const { return _ticks; }
    /// Those ticks as a whole percentage of the full duration.
    int getProg() const;
    const std::string& ID() const { return _id; }

private:
    // These would tick without counting.
    using Timer::Reset;
    using Timer::Start;
    using Timer::Stop;

    void On_Tick();
    void StartOver(int minutes, int seconds);
    void LimitTicks();
    void Write() const;

    Weak<TextField> _field;
    std::string _startingText;
    CompleteCallback _onComplete;
    std::string _id;
    int _givenDuration;
    int _fullDuration;
    int _remainder;
    int _ticks = 0;
    bool _isStarted = false;
    bool _repeats = false;
};

} // namespace TidbitEngine

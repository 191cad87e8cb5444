#pragma once

#include "platform/Core/Run.h"
#include "platform/Host/Input.h"

#include <vector>

namespace Platform {

/// What a host drives: it sends input, calls `Tick`, and sleeps until `NextDeadline` or more input.
class EventLoop
{
public:
    /// Begins a run, which ends with the loop. The host must outlive it.
    EventLoop(const Host& host, const RunSettings& settings);

    void Send(Input::Any input);

    /// Brings the run to `now`, and never blocks. Timers, tweens and frames that fell due on the way happen first,
    /// each at its own moment; then come input, replies and, if anything changed, one picture.
    void Tick(Millis now);

    /// When `Tick` next has something to do, input and replies aside.
    Millis NextDeadline() const;

private:
    void CatchUp(Millis now);
    void RunPosted();

    Run _run;
    std::vector<Input::Any> _input;
};

} // namespace Platform

/*
 * Moves a run forward in steps set by the host. Each `Tick` first replays due timers, tweens and
 * frames in order of time, then delivers queued input, network replies and posted callbacks, and
 * draws last, so that the picture includes all of their effects. Objects left without an owner are
 * destroyed between these steps and not in the middle of a callback. `NextDeadline` tells the host
 * when the next call is due.
 */
#include "platform/EventLoop.h"

#include "platform/Core/Application.h"
#include "platform/Core/Frames.h"
#include "platform/Core/Overloaded.h"
#include "platform/Core/Timer.h"
#include "platform/Display/Keyboard.h"
#include "platform/Display/Pointer.h"
#include "platform/Display/Stage.h"
#include "platform/Net/HttpLoader.h"
#include "platform/Tweens/TweenRunner.h"

#include <algorithm>

namespace Platform {
namespace {

Millis NextMoment()
{
    return std::min(
        {PerRun<TimerQueue>().NextDeadline(), PerRun<TweenRunner>().NextDeadline(), Frames::Current().NextDeadline()});
}

void Deliver(const Input::Any& input)
{
    Pointer& pointer = Pointer::Current();
    Application& application = Application::Current();
    std::visit(Overloaded{
                   [&](Input::PointerMove move) { pointer.MoveTo(Stage::Current().FromScreen(move.position)); },
                   [&](Input::PointerDown) { pointer.Press(); },
                   [&](Input::PointerUp) { pointer.Release(); },
                   [&](Input::PointerLeave) { pointer.Leave(); },
                   [&](Input::KeyDown down) { Keyboard::Current().Press(down); },
                   [&](const Input::Text& typed) { Keyboard::Current().Type(typed.text); },
                   [&](Input::Activate) { application.Dispatch(Events::ACTIVATE); },
                   [&](Input::Deactivate) { application.Dispatch(Events::DEACTIVATE); },
                   [&](Input::Quit) { application.Exit(); },
               },
               input);
}

} // namespace

EventLoop::EventLoop(const Host& host, const RunSettings& settings) : _run(host, settings) {}

void EventLoop::Send(Input::Any input)
{
    _input.push_back(std::move(input));
}

void EventLoop::Tick(Millis now)
{
    CatchUp(now);
    // The queue is emptied before the walk, so input sent by a handler waits for the next `Tick`
    // and cannot upset the loop.
    for (const Input::Any& input : std::exchange(_input, {})) {
        Run::Guard([&] { Deliver(input); });
        Object::DestroyUnowned();
    }
    PerRun<Transfers>().Deliver();
    RunPosted();
    Run::Guard([] {
        // The pointer is refreshed after everything that may have moved objects, and before the
        // picture is made.
        Pointer::Current().Refresh();
        Stage::Current().Draw();
    });
    Object::DestroyUnowned();
}

Millis EventLoop::NextDeadline() const
{
    // Waiting work is due at once, so the present moment is given instead of a later one.
    if (!_input.empty() || !_run._posted.empty())
        return _run._now;
    // Replies have a deadline here but not in `NextMoment`, because `Tick` delivers them once,
    // after catching up.
    return std::min(NextMoment(), PerRun<Transfers>().NextDeadline());
}

void EventLoop::CatchUp(Millis now)
{
    _run._hostTime = std::max(_run._hostTime, now);
    Object::DestroyUnowned();
    // The next moment is asked for again each time round, as a callback may add or cancel work.
    // With a timer at 40, a frame at 60 and `now` at 100, the clock reads 40, then 60, and ends at
    // 100.
    for (Millis moment = NextMoment(); moment <= now; moment = NextMoment()) {
        // Settled before timers and tweens run, since their callbacks may change the frame
        // deadline.
        const bool isFrame = moment == Frames::Current().NextDeadline();
        // An overdue moment does not turn the clock back.
        _run._now = std::max(_run._now, moment);
        PerRun<TimerQueue>().RunDue();
        PerRun<TweenRunner>().Advance();
        if (isFrame)
            Frames::Current().RunFrame();
        Object::DestroyUnowned();
    }
    _run._now = std::max(_run._now, now);
}

void EventLoop::RunPosted()
{
    // Callbacks posted by these callbacks go into the emptied list and wait for the next `Tick`,
    // so a callback that posts itself again cannot hold up the loop.
    for (const Callback<>& callback : std::exchange(_run._posted, {})) {
        Run::Guard(callback);
        Object::DestroyUnowned();
    }
}

} // namespace Platform

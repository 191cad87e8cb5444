/*
 * Moves properties of a target from start to end values, by a position that is worked out from the
 * clock and not added up frame by frame. A tween waits out its delay, runs, and then finishes or
 * is killed; reversing can set a finished one running again. When it begins, it claims its
 * properties from the other tweens of the same target, and one that loses its last property is
 * killed.
 */
#include "platform/Tweens/Tween.h"

#include "platform/Core/Frames.h"
#include "platform/Core/Run.h"
#include "platform/Tweens/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

std::size_t liveCount = 0;

Millis ToMillis(double seconds)
{
    constexpr double LONGEST = 1e12;
    // Negative numbers and NaN fail the comparison and give 0. The limit keeps the rounded result
    // within 64 bits.
    return seconds > 0 ? std::llround(std::min(seconds, LONGEST) * 1000) : 0;
}

} // namespace

// The delay is a negative start: with 500 ms of it the position begins at -500 and reaches 0 when
// the delay is over.
Tween::Tween(Object& target, Millis duration, Millis delay)
    : _target(&target), _state(delay > 0 ? State::Waiting : State::Running), _duration(duration), _since(Now()),
      _positionThen(-delay)
{
    ++liveCount;
}

Tween::~Tween()
{
    --liveCount;
}

std::size_t Tween::LiveCount()
{
    return liveCount;
}

Tween& Tween::Of(Object& target, double seconds, double delay)
{
    // A chain of tweens that take no time at all would never let the clock move.
    const auto tween = Ref<Tween>::Adopt(new Tween(target, std::max<Millis>(ToMillis(seconds), 1), ToMillis(delay)));
    PerRun<TweenRunner>().Add(*tween);
    return *tween;
}

Tween& Tween::DelayedCall(Object& owner, double seconds, Callback<> callback)
{
    // A tween without tracks, so it ends with its owner and can be killed like the others.
    return Of(owner, seconds).OnComplete(std::move(callback));
}

void Tween::KillAllOf(const Object& target)
{
    for (const Ref<Tween>& tween : PerRun<TweenRunner>().TweensOf(target))
        tween->Kill();
}

Tween& Tween::To(const Property& property, double value)
{
    property.Get(*_target); // A property of another class fails here, and not when the delay is over.
    _tracks.push_back({property, std::nullopt, value});
    if (_state == State::Running)
        Claim(_tracks.back());
    return *this;
}

Tween& Tween::From(const Property& property, double value)
{
    const double present = property.Get(*_target);
    // Set before `To`, which reads the start from the property: with X at 40, `From(X, 0)` moves
    // it from 0 to 40.
    property.Set(*_target, value);
    return To(property, present);
}

Tween& Tween::Eased(Easing easing)
{
    _easing = easing;
    return *this;
}

Tween& Tween::OnUpdate(Callback<> callback)
{
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback)
{
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnReverseComplete(Callback<> callback)
{
    _onReverseComplete = std::move(callback);
    return *this;
}

void Tween::Reverse()
{
    if (_state == State::Killed || !_target)
        return;
    // Must come before the next two lines, which change what `Position` is worked out from. Turned
    // at 300 of 1000 ms, the way back takes 300 ms; turned during the delay, it is over at once.
    _positionThen = std::clamp<Millis>(Position(), 0, _duration);
    _since = Now();
    _isReversed = !_isReversed;
    PerRun<TweenRunner>().Add(*this);
    Begin();
}

void Tween::Kill()
{
    _state = State::Killed;
}

void Tween::Claim(Track& track)
{
    // Filled only once, so a reversed tween goes back to its first start value.
    if (!track.from)
        track.from = track.property.Get(*_target);
    for (const Ref<Tween>& other : PerRun<TweenRunner>().TweensOf(*_target)) {
        if (other != this)
            other->Surrender(track.property);
    }
}

void Tween::EndDelay()
{
    _state = State::Running;
    const std::vector<Ref<Tween>> tweens = PerRun<TweenRunner>().TweensOf(*_target);
    // Newer tweens that are already moving a property keep it, and this one gives up its track.
    // The state is set to running before this, because `Surrender` ignores a waiting tween. The
    // loop ends at this tween, so the list must contain it.
    for (auto newer = tweens.rbegin(); *newer != this; ++newer) {
        for (const Track& track : (*newer)->_tracks) {
            if ((*newer)->IsUnderWay())
                Surrender(track.property);
        }
    }
    if (IsActive())
        Begin();
}

void Tween::Begin()
{
    _state = State::Running;
    for (Track& track : _tracks)
        Claim(track);
}

void Tween::Apply()
{
    const Millis position = std::clamp<Millis>(Position(), 0, _duration);
    const double share = _easing(static_cast<double>(position) / static_cast<double>(_duration));
    // By index, because a setter may start a tween that takes tracks away.
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        // A copy, since the setter may remove the track. From 10 to 50 with the default easing,
        // half the time gives a share of 0.75 and the value 40.
        const auto [property, from, to] = _tracks[i];
        property.Set(*_target, position == _duration ? to : *from + (to - *from) * share);
    }
}

void Tween::Notify()
{
    Run::Guard(_onUpdate);
    // Checked after the update callback, which may have killed or reversed the tween or ended its
    // target.
    if (_state != State::Running || EndTime() > Now() || !_target)
        return;
    // Set before the callback, so that a `Reverse` made in there is not overwritten.
    _state = State::Finished;
    Run::Guard(_isReversed ? _onReverseComplete : _onComplete);
}

/// False for one that has just arrived, which is still owed its completion.
bool Tween::IsUnderWay() const
{
    return _state == State::Running && EndTime() > Now();
}

void Tween::Surrender(const Property& property)
{
    if (!IsUnderWay())
        return;
    // Killed only if a track was removed just now; a delayed call has none to lose and goes on.
    if (std::erase_if(_tracks, [&](const Track& track) { return track.property == property; }) && _tracks.empty())
        Kill();
}

Millis Tween::Position() const
{
    return _positionThen + (_isReversed ? _since - Now() : Now() - _since);
}

Millis Tween::NextDeadline() const
{
    if (_state == State::Waiting)
        return _since - _positionThen;
    // With nothing to show on the way, only the end matters. Otherwise it is the next frame, or
    // the end if that comes sooner.
    return _tracks.empty() && !_onUpdate ? EndTime() : std::min(EndTime(), Frames::Next());
}

} // namespace Platform

/*
 * Keeps a list of tweens going in two steps: NextDeadline clears out the inactive ones and tells
 * when the next of the others is due, and Advance moves the list on in three passes. Both work on
 * `_tweens`, to which Add appends, so the order of adding is the order of each pass.
 */
#include "platform/Tweens/TweenRunner.h"

#include "platform/Core/Run.h"

#include <algorithm>

namespace Platform {

Millis TweenRunner::NextDeadline()
{
    Millis deadline = NEVER;
    for (const Ref<Tween>& tween : _tweens) {
        // A tween whose target is gone is killed before its activity is asked about.
        if (!tween->_target)
            tween->Kill();
        if (tween->IsActive())
            deadline = std::min(deadline, tween->NextDeadline());
    }
    std::erase_if(_tweens, [](const Ref<Tween>& tween) { return !tween->IsActive(); });
    return deadline;
}

void TweenRunner::Advance()
{
    // A step may add tweens, which could invalidate iterators into `_tweens`. Those added
    // meanwhile are not in the copy and wait for the next Advance.
    const std::vector<Ref<Tween>> tweens = _tweens;
    const auto forEach = [&](Tween::State state, auto step) {
        for (const Ref<Tween>& tween : tweens) {
            if (tween->_state == state && tween->_target && tween->Position() >= 0)
                Run::Guard([&] { (*tween.*step)(); });
            Object::DestroyUnowned();
        }
    };
    // In this order, a tween begins from where the one before it ended, and callbacks see every value in place.
    forEach(Tween::State::Running, &Tween::Apply);
    forEach(Tween::State::Waiting, &Tween::EndDelay);
    forEach(Tween::State::Running, &Tween::Notify);
}

void TweenRunner::Add(Tween& tween)
{
    // Adding a tween twice would step it twice in one pass.
    if (std::find(_tweens.begin(), _tweens.end(), &tween) == _tweens.end())
        _tweens.emplace_back(&tween);
}

std::vector<Ref<Tween>> TweenRunner::TweensOf(const Object& target) const
{
    std::vector<Ref<Tween>> tweens;
    std::copy_if(_tweens.begin(), _tweens.end(), std::back_inserter(tweens),
                 [&](const Ref<Tween>& tween) { return tween->_target == &target; });
    return tweens;
}

} // namespace Platform

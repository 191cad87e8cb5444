/*
 * Places tweens by their delay and keeps the latest end, at which the completion runs as a delayed
 * call.
 */
#include "platform/Tweens/Timeline.h"

#include <algorithm>

namespace Platform {

Tween& Timeline::Insert(Object& target, double seconds, double at)
{
    _seconds = std::max(_seconds, at + seconds);
    return *_tweens.emplace_back(&Tween::Of(target, seconds, at));
}

void Timeline::OnComplete(Callback<> callback)
{
    _tweens.emplace_back(&Tween::DelayedCall(*_owner, _seconds, std::move(callback)));
}

void Timeline::Kill()
{
    // The list is emptied first, so killing again does nothing.
    for (const Weak<Tween>& tween : std::exchange(_tweens, {})) {
        if (tween)
            tween->Kill();
    }
}

} // namespace Platform

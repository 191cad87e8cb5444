#pragma once

#include "platform/Tweens/Tween.h"

namespace Platform {

/// Lays tweens out in time from now on, with one completion for all. They run on when the timeline is dropped.
class Timeline
{
public:
    /// The completion is one of the owner's delayed calls.
    explicit Timeline(Object& owner) : _owner(&owner) {}

    /// A tween that begins `at` seconds from now.
    Tween& Insert(Object& target, double seconds, double at);
    /// A tween that begins when all the others have ended.
    Tween& Append(Object& target, double seconds) { return Insert(target, seconds, _seconds); }

    /// To be called once all tweens are in.
    void OnComplete(Callback<> callback);
    void Kill();

private:
    Weak<Object> _owner;
    std::vector<Weak<Tween>> _tweens;
    double _seconds = 0;
};

} // namespace Platform

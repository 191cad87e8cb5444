#pragma once

#include "platform/Tweens/Tween.h"

namespace Platform {

/// Owns the active tweens, oldest first, and moves them on for the loop.
class TweenRunner : public Object
{
public:
    Millis NextDeadline();
    void Advance();

private:
    friend class Tween;

    void Add(Tween& tween);
    std::vector<Ref<Tween>> TweensOf(const Object& target) const;

    std::vector<Ref<Tween>> _tweens;
};

} // namespace Platform

#pragma once

#include "engine/Managers/ScreenManager/IGameScreen.h"
#include "engine/Namespace.h"
#include "platform/Display/Sprite.h"
#include "platform/Tweens/Tween.h"

namespace TidbitEngine {

/// Runs one transition at a time for `ScreenManager`. While it does, no click reaches either screen.
/// An error in a screen's `load`, `unload` or `update` is logged, and the transition still comes to its end.
class ScreenTransitions : public Object
{
public:
    explicit ScreenTransitions(Sprite& container) : _container(&container) {}

    bool InTransition() const { return static_cast<bool>(_next); }

    /// `next` is a screen.
    void Start(DisplayObject& next, std::string_view kind, double seconds, Easing easing);

private:
    void RollIn();
    void RollOut();
    void EndRoll();
    void Slide(std::string_view kind);
    void Fade();
    void EndFade();

    void TakeCurrentOut();
    void PutNextIn();
    void Complete();
    Tween& Move(DisplayObject& object, double seconds) const;

    Ref<Sprite> _container;
    Ref<DisplayObject> _next;
    Ref<DisplayObject> _panel;
    Ref<DisplayObject> _clickShield;
    double _seconds = 0;
    Easing _easing = nullptr;
};

} // namespace TidbitEngine

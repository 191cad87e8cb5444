/*
 * Animates the change from the current screen to the next. `Start` stores the next screen, lays a
 * click shield over the stage and picks a roll-over, slide or fade, and each of these ends in
 * `Complete`. A transition counts as running for as long as `_next` is set. The old screen stays
 * the manager's current one until `TakeCurrentOut` unloads it, midway in a roll-over and at the
 * end otherwise.
 */
#include "engine/Managers/ScreenManager/ScreenTransitions.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "platform/Display/Shape.h"
#include "platform/Display/Stage.h"

namespace TidbitEngine {
namespace {

DisplayObject* CurrentScreen()
{
    return dynamic_cast<DisplayObject*>(ScreenManager::Instance().CurrentScene());
}

void Tell(DisplayObject& screen, void (IGameScreen::*operation)())
{
    Run::Guard([&] { (Cast<IGameScreen>(screen).*operation)(); });
}

} // namespace

void ScreenTransitions::Start(DisplayObject& next, std::string_view kind, double seconds, Easing easing)
{
    _next = &next;
    _seconds = seconds;
    _easing = easing;
    _clickShield = Stage::Current().AddChild(New<Shape>(Stage::AREA, 0x000000, 0));
    _clickShield->SetName("transitionShield");

    if (kind == ScreenManager::ROLLOVER)
        RollIn();
    else if (kind == ScreenManager::LEFT || kind == ScreenManager::RIGHT || kind == ScreenManager::UP ||
             kind == ScreenManager::DOWN)
        Slide(kind);
    else
        Fade();
}

void ScreenTransitions::RollIn()
{
    const Rect content = _container->OwnBounds();
    _panel = _container->AddChild(New<Shape>(Rect{0, 0, content.width, content.height}, 0x000000));
    // The panel starts just outside the left edge: with content 800 wide it moves from -800 to 0.
    // Each half of the roll takes half the time, so 0.5 seconds of 1.
    _panel->SetX(-content.width);
    Move(*_panel, _seconds / 2).To(Property::X, 0).OnComplete({this, &ScreenTransitions::RollOut});
}

// The screens are swapped while the panel covers them. The panel is added again because the next
// screen has just gone in above it.
void ScreenTransitions::RollOut()
{
    TakeCurrentOut();
    PutNextIn();
    _container->AddChild(_panel);
    Move(*_panel, _seconds / 2).To(Property::X, Stage::WIDTH).OnComplete({this, &ScreenTransitions::EndRoll});
}

void ScreenTransitions::EndRoll()
{
    std::exchange(_panel, nullptr)->RemoveFromParent();
    Complete();
}

void ScreenTransitions::Slide(std::string_view kind)
{
    // Comes first so that `load` has run before the screen's width is read below.
    PutNextIn();
    const bool isSideways = kind == ScreenManager::LEFT || kind == ScreenManager::RIGHT;
    const bool goesBack = kind == ScreenManager::LEFT || kind == ScreenManager::UP;
    const Property& axis = isSideways ? Property::X : Property::Y;
    // With a stage 800 wide, LEFT gives an exit of -800 and a start at 800. RIGHT gives an exit of
    // 800, but the next screen starts at minus its own width. UP and DOWN use the height in the
    // same way, starting at minus the exit.
    const double exit = (isSideways ? Stage::WIDTH : Stage::HEIGHT) * (goesBack ? -1 : 1);
    axis.Set(*_next, kind == ScreenManager::RIGHT ? -_next->Width() : -exit);
    if (DisplayObject* current = CurrentScreen())
        Move(*current, _seconds).To(axis, exit);
    Move(*_next, _seconds).To(axis, 0);
    // Not the completion of a screen's tween, which that screen could kill.
    Tween::DelayedCall(*this, _seconds, {this, &ScreenTransitions::Complete});
}

void ScreenTransitions::Fade()
{
    if (DisplayObject* current = CurrentScreen())
        Move(*current, _seconds).To(Property::ALPHA, 0);
    // A delayed call and not the tween's completion, so that the fade also ends when there is no
    // current screen. The next screen goes in only after that.
    Tween::DelayedCall(*this, _seconds, {this, &ScreenTransitions::EndFade});
}

void ScreenTransitions::EndFade()
{
    PutNextIn();
    Complete();
}

void ScreenTransitions::TakeCurrentOut()
{
    // This reference keeps the screen alive once the container and the manager have let go of it.
    const Ref<DisplayObject> current = CurrentScreen();
    if (!current)
        return;
    Tell(*current, &IGameScreen::unload);
    current->RemoveFromParent();
    ScreenManager::Instance().SetCurrentScene(nullptr);
}

// Unlike in `ScreenManager::Show`, the screen is already in the container when its `load` runs.
void ScreenTransitions::PutNextIn()
{
    _container->AddChild(_next);
    Stage::Current().AddChild(_clickShield); // The container may be the stage itself.
    Tell(*_next, &IGameScreen::load);
}

void ScreenTransitions::Complete()
{
    // Must come before the next screen is made current, or it would take that one out. After a
    // roll-over there is nothing left to remove.
    TakeCurrentOut();
    ScreenManager::Instance().SetCurrentScene(&Cast<IGameScreen>(*_next));
    Tell(*_next, &IGameScreen::update);
    // Cleared after `update`, which thus still runs inside the transition, and before
    // `TransitionEnded`, which would otherwise run none of the waiting steps.
    _next = nullptr;
    std::exchange(_clickShield, nullptr)->RemoveFromParent();
    ScreenManager::Instance().TransitionEnded();
}

Tween& ScreenTransitions::Move(DisplayObject& object, double seconds) const
{
    return Tween::Of(object, seconds).Eased(_easing);
}

} // namespace TidbitEngine

/*
 * Turns the movements and presses of the pointer into events, and looks after hovering, dragging
 * and the cursor. A move, press or release first brings the hovered object up to date and then
 * sends its own event. Objects are held weakly between calls.
 */
#include "platform/Display/Pointer.h"

#include "platform/Core/Run.h"
#include "platform/Display/Keyboard.h"
#include "platform/Display/Stage.h"
#include "platform/Host/Host.h"

#include <algorithm>

namespace Platform {
namespace {

Point InParentOf(const DisplayObject& object, Point onStage)
{
    return object.Parent() ? object.Parent()->FromStage(onStage) : onStage;
}

} // namespace

Pointer& Pointer::Current()
{
    return PerRun<Pointer>();
}

void Pointer::StartDrag(DisplayObject& object, const Rect& limits)
{
    _dragged = &object;
    // The grip is in the parent's units: an object at x 100 gripped at 90 keeps 10, so a move to
    // 95 puts it at 105 without a jump.
    _grip = object.Position() - InParentOf(object, _position);
    // Going through the corners puts negative sizes right; `std::clamp` needs its lower limit
    // first.
    _dragLimits = Rect::Around(limits.Corners());
}

void Pointer::MoveTo(Point position)
{
    _position = position;
    _isInWindow = true;
    // Dragging comes first, so that the hit test finds the object in its new place.
    Drag();
    Refresh();
    Send(Events::POINTER_MOVE, Target());
}

void Pointer::Press()
{
    Refresh();
    // The strong reference keeps the target alive while focus listeners run.
    const Ref<DisplayObject> target = &Target();
    _pressed = target;
    if (Keyboard::Current().Focus() != target.Get())
        Keyboard::Current().SetFocus(nullptr);
    Send(Events::PRESS, *target);
}

void Pointer::Release()
{
    Refresh();
    const Ref<DisplayObject> target = &Target();
    // The press is forgotten before any listener runs. The target is looked up again after
    // `RELEASE`, whose listeners may have moved or removed it; then there is no click.
    const bool isClick = std::exchange(_pressed, nullptr) == target;
    Send(Events::RELEASE, *target);
    if (isClick && target == &Target())
        Send(Events::CLICK, *target);
}

void Pointer::Leave()
{
    _isInWindow = false;
    Refresh();
}

void Pointer::Refresh()
{
    const Ref<DisplayObject> now = _isInWindow ? &Target() : nullptr;
    // The new object is stored before the events go out, so a `Refresh` from within a listener
    // does not send them twice.
    if (const Ref<DisplayObject> before = std::exchange(_hovered, now); before != now) {
        if (before)
            Send(Events::POINTER_OUT, *before);
        if (now)
            Send(Events::POINTER_OVER, *now);
    }
    UpdateCursor();
}

void Pointer::Send(std::string_view type, DisplayObject& target) const
{
    target.Dispatch(PointerEvent(type, _position));
}

DisplayObject& Pointer::Target() const
{
    // Outside the window the stage stands in, so a release there still has a target.
    return _isInWindow ? *Stage::Current().HitAt(_position).target : Stage::Current();
}

void Pointer::Drag()
{
    if (!_dragged)
        return;
    const Point wanted = InParentOf(*_dragged, _position) + _grip;
    _dragged->SetPosition(std::clamp(wanted.x, _dragLimits.x, _dragLimits.Right()),
                          std::clamp(wanted.y, _dragLimits.y, _dragLimits.Bottom()));
}

void Pointer::UpdateCursor()
{
    const DisplayObject* chooser = _hovered.Get();
    // The nearest object with a cursor of its own decides, from the hovered one upwards; without
    // one it is the arrow.
    while (chooser && !chooser->GetCursor())
        chooser = chooser->Parent();
    const Cursor cursor = chooser ? *chooser->GetCursor() : Cursor::Arrow;
    if (std::exchange(_cursor, cursor) != cursor)
        CurrentHost().window.SetCursor(cursor);
}

} // namespace Platform

#pragma once

#include "platform/Display/DisplayObject.h"

namespace Platform {

/// The mouse or finger: turns its movements and presses into events of the objects under it.
class Pointer : public Object
{
public:
    static Pointer& Current();

    /// On the stage.
    Point Position() const { return _position; }

    /// Makes an object follow the pointer until `StopDrag`, its position kept within `limits`.
    void StartDrag(DisplayObject& object, const Rect& limits);
    void StopDrag() { _dragged = nullptr; }

    // Called by the loop.

    void MoveTo(Point position);
    void Press();
    /// A release on the object that was pressed is a click too.
    void Release();
    void Leave();
    /// Looks again at what lies under the pointer, which may change while the pointer rests.
    void Refresh();

private:
    void Send(std::string_view type, DisplayObject& target) const;
    DisplayObject& Target() const;
    void Drag();
    void UpdateCursor();

    Point _position;
    bool _isInWindow = false;
    Weak<DisplayObject> _hovered;
    Weak<DisplayObject> _pressed;
    Cursor _cursor = Cursor::Arrow;

    Weak<DisplayObject> _dragged;
    Point _grip; ///< From the pointer to the dragged object.
    Rect _dragLimits;
};

} // namespace Platform

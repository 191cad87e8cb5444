#pragma once

#include "platform/Display/DisplayObject.h"

namespace Platform {

/// Sends keys and typed text to the object that has the focus while it shows, or else to the stage.
class Keyboard : public Object
{
public:
    static Keyboard& Current();

    /// The focus is lost by a press elsewhere, and by leaving the stage.
    DisplayObject* Focus() const { return _focus.Get(); }
    void SetFocus(DisplayObject* object);

    // Called by the loop.

    void Press(Input::KeyDown down);
    void Type(const std::string& text);

private:
    DisplayObject& Target() const;
    void DropFocus() { SetFocus(nullptr); }

    Weak<DisplayObject> _focus;
};

} // namespace Platform

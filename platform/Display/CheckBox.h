#pragma once

#include "platform/Display/Sprite.h"

namespace Platform {

/// A box whose mark a click turns on and off. It has changed, and sent `CHANGE`, before others hear the click.
class CheckBox : public Sprite
{
public:
    CheckBox(DisplayObject& box, DisplayObject& mark);

    bool IsSelected() const { return _mark->IsVisible(); }
    void SetSelected(bool isSelected) { _mark->SetVisible(isSelected); }

private:
    void Toggle();

    Ref<DisplayObject> _mark;
};

} // namespace Platform

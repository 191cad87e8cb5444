/*
 * Keeps its state in the mark's visibility alone, so that what is drawn and what `IsSelected` says
 * cannot differ.
 */
#include "platform/Display/CheckBox.h"

#include <limits>

namespace Platform {

CheckBox::CheckBox(DisplayObject& box, DisplayObject& mark) : _mark(&mark)
{
    AddChild(box);
    AddChild(mark);
    SetSelected(false);
    SetOnePiece(true);
    SetHandCursor(true);
    // The highest priority puts `Toggle` ahead of the other click listeners.
    AddListener(Events::CLICK, {this, &CheckBox::Toggle}, std::numeric_limits<int>::max());
}

void CheckBox::Toggle()
{
    SetSelected(!IsSelected());
    Dispatch(Events::CHANGE);
}

} // namespace Platform

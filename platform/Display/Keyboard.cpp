/*
 * Directs key and text input to one object and tracks the focus, which is held weakly and dropped
 * when its object leaves the stage.
 */
#include "platform/Display/Keyboard.h"

#include "platform/Core/Application.h"
#include "platform/Core/Run.h"
#include "platform/Display/Stage.h"

namespace Platform {

Keyboard& Keyboard::Current()
{
    return PerRun<Keyboard>();
}

void Keyboard::SetFocus(DisplayObject* object)
{
    if (object == Focus())
        return;
    const Listener drop{this, &Keyboard::DropFocus};
    // The focus changes before `FOCUS_OUT` is sent, and its listeners may move it again. The
    // comparison below then keeps `object` from hearing `FOCUS_IN` for a focus it no longer has.
    if (const Ref<DisplayObject> old = std::exchange(_focus, object)) {
        old->RemoveListener(Events::REMOVED_FROM_STAGE, drop);
        old->Dispatch(Events::FOCUS_OUT);
    }
    if (object && object == Focus()) {
        object->AddListener(Events::REMOVED_FROM_STAGE, drop);
        object->Dispatch(Events::FOCUS_IN);
    }
}

void Keyboard::Press(Input::KeyDown down)
{
    KeyEvent event(down);
    Target().Dispatch(event);
    Application::Current().Dispatch(event);
}

void Keyboard::Type(const std::string& text)
{
    Target().Dispatch(TextEvent(Events::TEXT_TYPED, text));
}

DisplayObject& Keyboard::Target() const
{
    const DisplayObject* shown = _focus.Get();
    // The climb reaches the stage only if the object and its ancestors below the stage are
    // visible. Otherwise, or without a focus, the stage gets the input.
    while (shown && shown->IsVisible() && shown->Parent())
        shown = shown->Parent();
    return shown == &Stage::Current() ? *_focus : Stage::Current();
}

} // namespace Platform

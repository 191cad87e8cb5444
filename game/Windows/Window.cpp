/*
 * Gives windows their shared parts: the panel, the close button, centred messages and the
 * teardown, with closing handed to the window manager, which calls `Remove`.
 */
#include "game/Windows/Window.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/UI/Look.h"
#include "game/Windows/WindowManager.h"

namespace BosswickCom {

void Window::Remove()
{
    RemoveChildren();
}

Ref<Clip> Window::AddPanel(std::string_view className)
{
    Ref<Clip> panel = Clip::Create(className);
    AddChildAt(*panel, 0);
    return panel;
}

void Window::WireClose(DisplayObject& button)
{
    button.SetHandCursor(true);
    button.OnClick({this, [this] {
                        AudioManager::Instance().playSoundFX(AudioConstants::CLOSE_BUTTON_CLICK);
                        Close();
                    }});
}

void Window::Close()
{
    WindowManager::Instance().RemoveWindow(*this);
}

void Window::ShowMessage(TextField& field, const TextAsset& message)
{
    // Measured before the text is set, since auto-sizing changes the field's bounds and the
    // panel's original box would be lost.
    const Rect box = field.Bounds();
    SetLabel(field, message);
    field.SetAutoSize(AutoSize::Center);
    CenterIn(field, box);
}

} // namespace BosswickCom

#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Interfaces/IWindow.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The base of the pop-up windows: a sprite that shows one editor panel, which the window fills.
///
///     NoticeWindow::NoticeWindow(const TextAsset& message) : _panel(AddPanel("NoticeScreen"))
///     {
///         SetLabel(_panel->Field("tf"), message);
///         WireClose(_panel->Child("closeBtn"));
///     }
class Window : public Sprite, public IWindow
{
public:
    /// Removes every child, and with them the listeners on them. A window that listens elsewhere says so itself.
    void Remove() override;

protected:
    /// The panel of that class, as the window's lowest child.
    Ref<Clip> AddPanel(std::string_view className);
    /// The button plays "CloseButtonClick" and closes the window, without a word to anyone.
    void WireClose(DisplayObject& button);
    /// Through the window manager, as every window closes.
    void Close();

    /// A label in a field that wraps, which follows the height of its text and stays in the middle of the box that
    /// the panel gives it.
    static void ShowMessage(TextField& field, const TextAsset& message);
};

} // namespace BosswickCom

#pragma once

#include "engine/Managers/Singleton.h"
#include "game/Interfaces/IWindow.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// Opens windows on the current screen, newest on top, and closes them.
///
///     WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
class WindowManager : public Singleton<WindowManager>
{
public:
    WindowManager() : Singleton("BoardManager.getInstance()") {}

    /// Every screen that shows windows sets itself, first thing in its constructor.
    void SetContainer(Sprite& container) { _container = &container; }

    /// Puts the window on top of the container and fades it in over half a second. Raises "Need to set Container
    /// before Creating Window" when no container was set.
    void CreateWindow(IWindow& window);
    /// Takes the window off and tears it down; does nothing for a window that is not open.
    void RemoveWindow(IWindow& window);
    /// Tears down every window open inside the screen, which is going.
    void RemoveWindowsIn(const DisplayObject& screen);

    std::size_t OpenCount() const { return _open.size(); }

private:
    /// Tears down the windows that nothing holds any more, such as those of a screen that failed to be built.
    void DropOrphans();

    Weak<Sprite> _container;
    std::vector<Ref<DisplayObject>> _open; ///< Oldest first.
};

/// Opens a new window of that kind, made without arguments: what a button or a screen's entry names as what it opens,
/// such as `&OpenWindow<NewsWindow>`.
template <class Window>
void OpenWindow()
{
    WindowManager::Instance().CreateWindow(*New<Window>());
}

} // namespace BosswickCom

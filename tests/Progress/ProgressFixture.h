#pragma once

#include "tests/Support/CannedGameTest.h"

#include "game/Interfaces/IWindow.h"
#include "game/Screens/GameScreen.h"

namespace Tests {

/// A player on canned replies, with the game's English texts and sounds, a level table whose every level asks 100
/// more experience than the one before (from 100 for level 2 up to 400 for level 5, the top), and a screen on which
/// windows open.
class ProgressFixture : public CannedGameTest
{
protected:
    /// An empty screen, to tell whether a change of screen came.
    struct Screen : BosswickCom::GameScreen
    {};
    struct NextScreen : BosswickCom::GameScreen
    {};

    ProgressFixture();

    /// Opens the window through the window manager, without waiting for its fade.
    template <class Window, class... Args>
    Platform::Ref<Window> Open(Args&&... args)
    {
        auto window = Platform::New<Window>(std::forward<Args>(args)...);
        OpenWindow(*window);
        return window;
    }
    static void OpenWindow(BosswickCom::IWindow& window);

    /// The windows open, oldest first, by class.
    static std::vector<std::string> OpenWindows();
    /// By name, in the topmost window that holds one, whether it shows or not.
    static Platform::DisplayObject* Find(std::string_view name);
    static Platform::DisplayObject* FindIn(const Platform::Sprite& parent, std::string_view name);
    /// By its name or its class.
    static bool IsCalled(const Platform::DisplayObject& object, std::string_view name);
    static std::size_t CountIn(const Platform::Sprite& parent, std::string_view name);
    static std::string Shown(std::string_view name);
    /// Whether it and all that hold it are visible.
    static bool IsShown(std::string_view name);
};

} // namespace Tests

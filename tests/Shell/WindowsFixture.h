#pragma once

#include "tests/Support/StandInRunTest.h"

#include "game/Interfaces/IWindow.h"
#include "game/Screens/GameScreen.h"

namespace Tests {

/// A run with the stand-in's texts, the button sounds and the local store, and a busy screen on which windows open.
class WindowsFixture : public StandInRunTest
{
protected:
    /// A screen with the main screen's picture on it.
    struct Screen : BosswickCom::GameScreen
    {
        Screen();
    };

    WindowsFixture() { Launch(); }

    /// Starts a new run on the same data folder, as the game is started again.
    void Launch();

    /// Opens the window through the window manager, and lets it fade in.
    template <class Window, class... Args>
    Platform::Ref<Window> Open(Args&&... args)
    {
        auto window = Platform::New<Window>(std::forward<Args>(args)...);
        OpenWindow(*window);
        return window;
    }
    void OpenWindow(BosswickCom::IWindow& window);

    Platform::Weak<Screen> screen;
};

} // namespace Tests

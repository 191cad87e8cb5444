#pragma once

#include "hosts/Desktop/SdlSubsystem.h"
#include "platform/Core/Time.h"
#include "platform/Host/Input.h"
#include "platform/Host/Window.h"

#include <map>
#include <vector>

struct SDL_Cursor;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace Hosts {

/// The game's window, and the input that comes to it.
class SdlWindow final : public Platform::Window
{
public:
    /// Raises an error when there is no display. As a mobile device, it makes Escape the Back key.
    SdlWindow(Platform::Graphics& graphics, bool isMobile);

    Platform::PixelSize Size() const override { return _screen->Size(); }
    Platform::Surface* Screen() override;
    void Present(std::span<const Platform::PixelRect> changed) override;
    void SetFullScreen(bool isFullScreen) override;
    void SetCursor(Platform::Cursor cursor) override;
    void SetTyping(bool isTyping) override;

    /// Sleeps until something happens to the window, or for `patience` at most.
    std::vector<Platform::Input::Any> WaitForInput(Platform::Millis patience);

private:
    using Inputs = std::vector<Platform::Input::Any>;

    void Translate(const SDL_Event& event, Inputs& inputs);
    void Translate(const SDL_WindowEvent& event, Inputs& inputs);
    Platform::Input::PointerMove MoveTo(int x, int y) const;
    void FitScreen();

    SdlSubsystem _video;
    Platform::Graphics& _graphics;
    bool _isMobile;
    std::shared_ptr<SDL_Window> _window;
    std::unique_ptr<Platform::Surface> _screen;
    std::map<Platform::Cursor, std::shared_ptr<SDL_Cursor>> _cursors;
    bool _isExposed = false;
};

} // namespace Hosts

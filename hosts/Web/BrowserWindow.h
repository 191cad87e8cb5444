#pragma once

#include "platform/Host/Input.h"
#include "platform/Host/Window.h"

#include <vector>

namespace Hosts {

class CanvasGraphics;

/// The page's canvas, which fills the browser's window at the display's own density, and the input that comes to it.
class BrowserWindow final : public Platform::Window
{
public:
    explicit BrowserWindow(CanvasGraphics& graphics) : _graphics(graphics) {}

    Platform::PixelSize Size() const override { return _size; }
    /// Null while the page is hidden.
    Platform::Surface* Screen() override;
    /// The game draws straight into the page's canvas, which the browser shows when the frame is over.
    void Present(std::span<const Platform::PixelRect> /*changed*/) override {}
    void SetFullScreen(bool isFullScreen) override;
    void SetCursor(Platform::Cursor cursor) override;
    void SetTyping(bool isTyping) override;

    /// What has happened since the last frame. It also takes up a change of the canvas's size.
    std::vector<Platform::Input::Any> TakeInput();

private:
    CanvasGraphics& _graphics;
    Platform::PixelSize _size{1, 1};
    std::unique_ptr<Platform::Surface> _screen;
    bool _isHidden = false;
};

} // namespace Hosts

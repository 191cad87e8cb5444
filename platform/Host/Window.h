#pragma once

#include "platform/Host/Graphics.h"

namespace Platform {

enum class Cursor
{
    Arrow,
    Hand,
    Text,
};

/// Where the stage is shown.
class Window
{
public:
    virtual ~Window() = default;

    /// In the device's own pixels.
    virtual PixelSize Size() const = 0;

    /// The surface to draw on, or null while nobody can see it. It keeps its picture until its size changes.
    virtual Surface* Screen() = 0;
    virtual void Present(std::span<const PixelRect> changed) = 0;

    virtual void SetFullScreen(bool isFullScreen) = 0;
    virtual void SetCursor(Cursor cursor) = 0;
    /// Whether a text field is waiting for text, so that an input method or a screen keyboard is wanted.
    virtual void SetTyping(bool isTyping) = 0;
};

} // namespace Platform

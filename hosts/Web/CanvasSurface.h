/*
 * Declares the drawing surface that stands for one canvas of the script and owns it from
 * construction to destruction, while leaning on the `CanvasGraphics` that made it for shared data.
 */
#pragma once

#include "platform/Host/Graphics.h"

namespace Hosts {

class CanvasGraphics;

/// A canvas of the page's script, known here by its number, which the surface gives back when it goes.
class CanvasSurface : public Platform::Surface
{
public:
    // Takes over the canvas: the caller must not free that number or give it to a second surface.
    CanvasSurface(int canvas, Platform::PixelSize size, CanvasGraphics& graphics);
    ~CanvasSurface() override;
    // A copy would hold the same number, and the canvas would be freed twice.
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;

    Platform::PixelSize Size() const override { return _size; }
    void SetClip(const Platform::PixelRect& clip) override;
    void Fill(const Platform::Quad& corners, Platform::Color color, double alpha) override;
    void Erase(const Platform::Quad& corners, double share) override;
    void Draw(const Surface& source, const Platform::Matrix& matrix, double alpha,
              Platform::Sampling sampling) override;
    void DrawSvg(const Platform::Asset& svg, Platform::Point size, const Platform::Matrix& matrix) override;
    void DrawText(const std::string& text, const Platform::Font& font, Platform::Color color,
                  const Platform::Matrix& matrix) override;
    void Edit(const std::function<void(Platform::Pixels)>& edit) override;

private:
    int _canvas;
    Platform::PixelSize _size;
    // The clip last sent to the script, kept to skip repeats.
    Platform::PixelRect _clip;
    // Not owned; it must outlive the surface.
    CanvasGraphics& _graphics;
};

} // namespace Hosts

#pragma once

#include "platform/Host/Graphics.h"

#include <map>
#include <tuple>
#include <vector>

namespace Hosts {

/// Draws with the browser's Canvas 2D. Each surface is a canvas of the page's script; SVG files become images once,
/// before the game starts, since a browser decodes them only in its own time.
class CanvasGraphics : public Platform::Graphics
{
public:
    /// Begins to decode the SVG files among the assets.
    void Prepare(std::span<const Platform::Asset> assets);
    /// Whether every SVG file can now be drawn.
    bool IsReady();
    /// Hands out the images that have been decoded since the last frame.
    void Deliver();

    /// The page's own canvas, of that size in the display's pixels.
    std::unique_ptr<Platform::Surface> WrapScreen(Platform::PixelSize size);

    std::unique_ptr<Platform::Surface> CreateSurface(Platform::PixelSize size) override;
    void DecodeImage(const std::string& bytes,
                     const std::function<void(std::shared_ptr<Platform::Surface>)>& done) override;
    double MeasureText(const std::string& text, const Platform::Font& font) override;
    Platform::FontMetrics MeasureFont(const Platform::Font& font) override;

private:
    friend class CanvasSurface;

    /// Text is set at this size and scaled, so that its measures are in proportion at every size.
    static constexpr double SET_SIZE = 100;

    struct Face
    {
        int number = 0;
        Platform::FontMetrics metrics; ///< At the set size.
    };

    const Face& FaceOf(const Platform::Font& font);
    /// None for an SVG file that was not among the prepared assets.
    std::optional<int> SvgNumber(const Platform::Asset& svg) const;

    std::map<const Platform::Asset*, int> _svgs;
    std::map<std::tuple<std::string, bool, bool>, Face> _faces;
    std::map<int, std::function<void(std::shared_ptr<Platform::Surface>)>> _decoding;
    int _decodesBegun = 0;
    /// Lent out by every edit, so that a filter does not cost an allocation.
    std::vector<std::uint32_t> _pixels;
};

} // namespace Hosts

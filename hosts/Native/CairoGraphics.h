#pragma once

#include "platform/Host/Graphics.h"

#include <filesystem>

namespace Hosts {

class SvgFiles;
class Typesetter;

/// Draws in memory with Cairo, librsvg and Pango. It must outlive the drawing on its surfaces.
class CairoGraphics : public Platform::Graphics
{
public:
    CairoGraphics();
    ~CairoGraphics() override;

    std::unique_ptr<Platform::Surface> CreateSurface(Platform::PixelSize size) override;
    void DecodeImage(const std::string& bytes,
                     const std::function<void(std::shared_ptr<Platform::Surface>)>& done) override;
    double MeasureText(const std::string& text, const Platform::Font& font) override;
    Platform::FontMetrics MeasureFont(const Platform::Font& font) override;

    static void WritePng(const Platform::Surface& surface, const std::filesystem::path& file);

private:
    std::unique_ptr<SvgFiles> _svgFiles;
    std::unique_ptr<Typesetter> _typesetter;
};

} // namespace Hosts

/*
 * Declares a drawing surface over a Cairo image that it owns. It borrows the parsed SVG files and
 * the typesetter, so both must outlive it. The clip is kept between calls and put on each new
 * context.
 */
#pragma once

#include "hosts/Native/SvgFiles.h"
#include "hosts/Native/Typesetter.h"

namespace Hosts {

class CairoSurface : public Platform::Surface
{
public:
    CairoSurface(Platform::PixelSize size, SvgFiles& svgFiles, Typesetter& typesetter);

    // The surface must be a CairoSurface, since the cast checks nothing. The pointer is only lent
    // and lasts as long as the surface.
    static cairo_surface_t* Of(const Surface& surface)
    {
        return static_cast<const CairoSurface&>(surface)._image.get();
    }

    Platform::PixelSize Size() const override { return _size; }
    // Replaces the last clip instead of narrowing it. Edit is not held to it.
    void SetClip(const Platform::PixelRect& clip) override { _clip = clip; }
    void Fill(const Platform::Quad& corners, Platform::Color color, double alpha) override;
    void Erase(const Platform::Quad& corners, double share) override;
    void Draw(const Surface& source, const Platform::Matrix& matrix, double alpha,
              Platform::Sampling sampling) override;
    void DrawSvg(const Platform::Asset& svg, Platform::Point size, const Platform::Matrix& matrix) override;
    void DrawText(const std::string& text, const Platform::Font& font, Platform::Color color,
                  const Platform::Matrix& matrix) override;
    void Edit(const std::function<void(Platform::Pixels)>& edit) override;

private:
    /// Each call has a context of its own, because one that has met an error never draws again.
    Owned<cairo_t, cairo_destroy> Begin(const Platform::Matrix& matrix = {}) const;

    Owned<cairo_surface_t, cairo_surface_destroy> _image;
    Platform::PixelSize _size;
    Platform::PixelRect _clip;
    SvgFiles& _svgFiles;
    Typesetter& _typesetter;
};

} // namespace Hosts

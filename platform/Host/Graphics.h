#pragma once

#include "platform/Geometry/Matrix.h"
#include "platform/Geometry/PixelRect.h"
#include "platform/Host/Asset.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// A font that the device lacks is replaced by the game's own, which is always bold.
struct Font
{
    static constexpr std::string_view GAME_FAMILY = "Comic Neue";

    std::string family{GAME_FAMILY};
    double size = 14; ///< In the units that the text is measured and drawn in.
    bool isBold = false;
    bool isItalic = false;

    bool operator==(const Font&) const = default;
};

struct FontMetrics
{
    double ascent = 0;
    double descent = 0;
};

/// A surface's pixels, row after row, as 0xAARRGGBB with the colours multiplied by alpha.
struct Pixels
{
    std::span<std::uint32_t> values;
    PixelSize size;
};

enum class Sampling
{
    Nearest,
    Fast, ///< Smooth down to half size, with soft edges: for what is drawn in every frame.
    Best, ///< Smooth at any size, with hard edges.
};

/// A rectangle of pixels to draw on, transparent at first. Matrices lead to its pixels.
class Surface
{
public:
    virtual ~Surface() = default;

    virtual PixelSize Size() const = 0;

    /// Confines what is drawn from now on.
    virtual void SetClip(const PixelRect& clip) = 0;

    virtual void Fill(const Quad& corners, Color color, double alpha) = 0;
    /// Takes away a share of the alpha; 1 leaves a hole.
    virtual void Erase(const Quad& corners, double share) = 0;
    virtual void Draw(const Surface& source, const Matrix& matrix, double alpha, Sampling sampling) = 0;
    /// Draws an SVG file as a rectangle of the given size.
    virtual void DrawSvg(const Asset& svg, Point size, const Matrix& matrix) = 0;
    /// Draws one line of plain text, whose baseline starts at the origin.
    virtual void DrawText(const std::string& text, const Font& font, Color color, const Matrix& matrix) = 0;

    /// Lends out the pixels, to read or to change.
    virtual void Edit(const std::function<void(Pixels)>& edit) = 0;
};

class Graphics
{
public:
    virtual ~Graphics() = default;

    virtual std::unique_ptr<Surface> CreateSurface(PixelSize size) = 0;

    /// Decodes a PNG, JPEG or GIF file, at once or later. Anything else gives null.
    virtual void DecodeImage(const std::string& bytes, const std::function<void(std::shared_ptr<Surface>)>& done) = 0;

    /// Texts are valid UTF-8. Their measures do not depend on the scale at which they are drawn.
    virtual double MeasureText(const std::string& text, const Font& font) = 0;
    virtual FontMetrics MeasureFont(const Font& font) = 0;
};

} // namespace Platform

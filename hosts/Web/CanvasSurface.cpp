/*
 * Carries out drawing by sending the canvas's number, with flattened corners or matrices, to the
 * page's script. The surface borrows what is shared from its `CanvasGraphics`: the numbers of SVG
 * files and faces, and the pixel buffer for edits. `Edit` is the one path on which pixels cross
 * into the program's memory and back; the rest stays on the script's side.
 */
#include "hosts/Web/CanvasSurface.h"

#include "hosts/Web/CanvasGraphics.h"
#include "platform/Core/Error.h"

#include <array>

extern "C"
{
    void bosswick_canvas_free(int canvas);
    void bosswick_canvas_clip(int canvas, int x, int y, int width, int height);
    void bosswick_canvas_fill(int canvas, const double* corners, Platform::Color color, double alpha, bool isErase);
    void bosswick_canvas_draw(int canvas, int source, const double* matrix, double alpha, int sampling);
    void bosswick_canvas_draw_svg(int canvas, int svg, double width, double height, const double* matrix);
    void bosswick_canvas_draw_text(int canvas, const char* text, int face, double scale, Platform::Color color,
                                   const double* matrix);
    void bosswick_canvas_read(int canvas, std::uint32_t* pixels);
    void bosswick_canvas_write(int canvas, const std::uint32_t* pixels);
}

namespace Hosts {

using namespace Platform;

namespace {

/// As the script's context takes it: a, b, c, d, e, f.
using Transform = std::array<double, 6>;

// The translation goes last: a move by (30, 40) without scaling becomes 1, 0, 0, 1, 30, 40.
Transform TransformOf(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

// Lays the corners out as x, y pairs: corner 2 fills places 4 and 5.
std::array<double, 8> PointsOf(const Quad& corners)
{
    std::array<double, 8> points{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        points[2 * i] = corners[i].x;
        points[2 * i + 1] = corners[i].y;
    }
    return points;
}

} // namespace

CanvasSurface::CanvasSurface(int canvas, PixelSize size, CanvasGraphics& graphics)
    : _canvas(canvas), _size(size), _clip(PixelRect::Of(size)), _graphics(graphics)
{}

CanvasSurface::~CanvasSurface()
{
    bosswick_canvas_free(_canvas);
}

void CanvasSurface::SetClip(const PixelRect& clip)
{
    // `_clip` starts as the whole surface, so setting that first sends nothing to the script, nor
    // does repeating the last clip.
    if (clip == _clip)
        return;
    _clip = clip;
    bosswick_canvas_clip(_canvas, clip.x, clip.y, clip.width, clip.height);
}

void CanvasSurface::Fill(const Quad& corners, Color color, double alpha)
{
    bosswick_canvas_fill(_canvas, PointsOf(corners).data(), color, alpha, false);
}

void CanvasSurface::Erase(const Quad& corners, double share)
{
    // Shares the script's call with `Fill`: the last argument selects erasing, and the share
    // travels in the place of alpha.
    bosswick_canvas_fill(_canvas, PointsOf(corners).data(), 0x000000, share, true);
}

void CanvasSurface::Draw(const Surface& source, const Matrix& matrix, double alpha, Sampling sampling)
{
    // A canvas without pixels cannot be drawn from.
    if (PixelRect::Of(source.Size()).IsEmpty())
        return;
    // The cast is unchecked, so the source must be a `CanvasSurface`, as are the surfaces that
    // `CanvasGraphics` makes.
    bosswick_canvas_draw(_canvas, static_cast<const CanvasSurface&>(source)._canvas, TransformOf(matrix).data(), alpha,
                         static_cast<int>(sampling));
}

void CanvasSurface::DrawSvg(const Asset& svg, Point size, const Matrix& matrix)
{
    const auto number = _graphics.SvgNumber(svg);
    // This asks whether there is a number at all; 0 is a valid one, that of the first SVG file.
    if (!number)
        throw Error(std::string(svg.path) + ": was not among the pictures made ready");
    bosswick_canvas_draw_svg(_canvas, *number, size.x, size.y, TransformOf(matrix).data());
}

void CanvasSurface::DrawText(const std::string& text, const Font& font, Color color, const Matrix& matrix)
{
    // The face is set at size 100, so a font of size 20 is drawn at scale 0.2, in step with
    // `MeasureText`.
    bosswick_canvas_draw_text(_canvas, text.c_str(), _graphics.FaceOf(font).number,
                              font.size / CanvasGraphics::SET_SIZE, color, TransformOf(matrix).data());
}

void CanvasSurface::Edit(const std::function<void(Pixels)>& edit)
{
    // One buffer serves all surfaces of these graphics. The function must therefore not start
    // another edit, nor keep the pixels after it returns.
    auto& pixels = _graphics._pixels;
    pixels.resize(static_cast<std::size_t>(PixelRect::Of(_size).Area()));
    // Without pixels the function still runs, on an empty span, and the script is not called.
    if (pixels.empty())
        return edit({pixels, _size});
    bosswick_canvas_read(_canvas, pixels.data());
    edit({pixels, _size});
    // Not reached if the function throws, so the canvas then keeps its former pixels.
    bosswick_canvas_write(_canvas, pixels.data());
}

} // namespace Hosts

/*
 * Draws onto an ARGB image in memory with Cairo. Drawing goes through a fresh context from Begin,
 * which sets the clip and then the matrix, and which is freed when the drawing is done. SVG and
 * text go on to the shared SvgFiles and Typesetter, which draw through such a context, while Edit
 * works on the pixels directly.
 */
#include "hosts/Native/CairoSurface.h"

#include "platform/Core/Error.h"

#include <cmath>

namespace Hosts {

using namespace Platform;

namespace {

// The color is read as 0xRRGGBB: 0xFF8000 gives red 1, green 128 / 255 or about 0.5, and blue 0.
void SetColor(cairo_t* cairo, Color color, double alpha)
{
    const auto channel = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

void FillQuad(cairo_t* cairo, const Quad& corners, Color color, double alpha)
{
    for (const Point& corner : corners)
        cairo_line_to(cairo, corner.x, corner.y);
    cairo_close_path(cairo);
    SetColor(cairo, color, alpha);
    cairo_fill(cairo);
}

cairo_filter_t FilterFor(Sampling sampling)
{
    switch (sampling) {
    case Sampling::Nearest: return CAIRO_FILTER_NEAREST;
    case Sampling::Fast: return CAIRO_FILTER_BILINEAR;
    default: return CAIRO_FILTER_GOOD;
    }
}

} // namespace

CairoSurface::CairoSurface(PixelSize size, SvgFiles& svgFiles, Typesetter& typesetter)
    : _image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)), _size(size),
      _clip(PixelRect::Of(size)), _svgFiles(svgFiles), _typesetter(typesetter)
{
    // Cairo reports a failure here through the status, not by a null pointer.
    if (cairo_surface_status(_image.get()) != CAIRO_STATUS_SUCCESS)
        throw Error("No room for a surface of " + std::to_string(size.width) + " by " + std::to_string(size.height));
}

void CairoSurface::Fill(const Quad& corners, Color color, double alpha)
{
    FillQuad(Begin().get(), corners, color, alpha);
}

void CairoSurface::Erase(const Quad& corners, double share)
{
    const auto cairo = Begin();
    // DEST_OUT keeps 1 - share of what is there, so a share of 0.25 leaves 75%. The color given
    // has no effect.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_DEST_OUT);
    FillQuad(cairo.get(), corners, 0x000000, share);
}

void CairoSurface::Draw(const Surface& source, const Matrix& matrix, double alpha, Sampling sampling)
{
    const auto cairo = Begin(matrix);
    cairo_set_source_surface(cairo.get(), Of(source), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), FilterFor(sampling));
    // Padding repeats the edge pixels, so that smoothing does not blend the border with
    // transparency. It would also paint without end, so the clip holds it to the source's
    // rectangle.
    if (sampling != Sampling::Fast) {
        cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
        cairo_rectangle(cairo.get(), 0, 0, source.Size().width, source.Size().height);
        cairo_clip(cairo.get());
    }
    cairo_paint_with_alpha(cairo.get(), alpha);
}

void CairoSurface::DrawSvg(const Asset& svg, Point size, const Matrix& matrix)
{
    if (matrix.a >= 0 && matrix.d >= 0)
        return _svgFiles.Draw(Begin(matrix).get(), svg, size);

    // Under a mirror librsvg fails on whatever has an opacity, so the mirror comes afterwards.
    const Matrix mirror = Matrix::Scale(std::copysign(1, matrix.a), std::copysign(1, matrix.d))
                              .Then(Matrix::Shift(matrix.a < 0 ? _size.width : 0, matrix.d < 0 ? _size.height : 0));
    // The mirror undoes itself. On a surface 100 wide, a = -2 and tx = 50 take x = 5 to 40; the
    // unmirrored drawing has it at 60, and the last Draw puts it back at 100 - 60 = 40.
    CairoSurface unmirrored(_size, _svgFiles, _typesetter);
    _svgFiles.Draw(unmirrored.Begin(matrix.Then(mirror)).get(), svg, size);
    Draw(unmirrored, mirror, 1, Sampling::Nearest);
}

void CairoSurface::DrawText(const std::string& text, const Font& font, Color color, const Matrix& matrix)
{
    const auto cairo = Begin(matrix);
    SetColor(cairo.get(), color, 1);
    _typesetter.Draw(cairo.get(), text, font);
}

void CairoSurface::Edit(const std::function<void(Pixels)>& edit)
{
    // Cairo must finish pending drawing before the pixels are touched, and be told afterwards that
    // they changed. ARGB32 rows have no padding, so width times height values cover the image.
    cairo_surface_flush(_image.get());
    auto* values = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_image.get()));
    edit({{values, static_cast<std::size_t>(PixelRect::Of(_size).Area())}, _size});
    cairo_surface_mark_dirty(_image.get());
}

Owned<cairo_t, cairo_destroy> CairoSurface::Begin(const Matrix& matrix) const
{
    Owned<cairo_t, cairo_destroy> cairo(cairo_create(_image.get()));
    // Clipped before the matrix is set, so that the clip stays in the surface's own pixels.
    cairo_rectangle(cairo.get(), _clip.x, _clip.y, _clip.width, _clip.height);
    cairo_clip(cairo.get());
    const cairo_matrix_t transform{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(cairo.get(), &transform);
    return cairo;
}

} // namespace Hosts

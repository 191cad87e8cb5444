/*
 * Makes drawing surfaces, decodes images, measures text and writes PNG files, by means of Cairo
 * and GdkPixbuf. An image passes through `Decode`, which gives RGBA or null, and `CopyPixels`,
 * which turns that into the premultiplied ARGB of a surface. The callback runs before
 * `DecodeImage` returns, with null for bytes that cannot be decoded.
 */
#include "hosts/Native/CairoGraphics.h"

#include "hosts/Native/CairoSurface.h"
#include "platform/Core/Error.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace Hosts {

using namespace Platform;

namespace {

constexpr int LONGEST_IMAGE_SIDE = 4096;

/// The decoder is named, so that a download cannot choose among all that are installed.
const char* DecoderFor(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

void RefuseHugeImage(GdkPixbufLoader* loader, int width, int height, void*)
{
    // A size of zero makes the decoder give up before it unpacks the pixels. A side of 4096 still
    // passes, one of 4097 does not.
    if (std::max(width, height) > LONGEST_IMAGE_SIDE)
        gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Owned<GdkPixbuf, g_object_unref> Decode(const std::string& bytes)
{
    const char* decoder = DecoderFor(bytes);
    const Owned<GdkPixbufLoader, g_object_unref> loader(decoder ? gdk_pixbuf_loader_new_with_type(decoder, nullptr)
                                                                : nullptr);
    if (!loader)
        return nullptr;
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseHugeImage), nullptr);
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const bool isWritten = gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr);
    // The loader has to be closed even after a failed write, so this is not joined to the line
    // above by `&&`. Closing also reports an image that is cut short.
    const bool isWhole = gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* image = isWritten && isWhole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    // The loader owns its image, so a copy is handed out. It has an alpha channel in any case,
    // which `CopyPixels` relies on when it steps 4 bytes a pixel.
    return Owned<GdkPixbuf, g_object_unref>(image ? gdk_pixbuf_add_alpha(image, false, 0, 0, 0) : nullptr);
}

void CopyPixels(const GdkPixbuf& image, Pixels target)
{
    auto pixel = target.values.begin();
    for (std::ptrdiff_t y = 0; y < target.size.height; ++y) {
        // Rows may be padded, so each start comes from the row stride and not from the width.
        const guint8* rgba = gdk_pixbuf_read_pixels(&image) + y * gdk_pixbuf_get_rowstride(&image);
        for (int x = 0; x < target.size.width; ++x, rgba += 4) {
            const std::uint32_t alpha = rgba[3];
            // Multiplies by alpha and rounds to the nearest: 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100, and alpha 255 leaves a channel as it is.
            const auto channel = [&](int index) { return (rgba[index] * alpha + 127) / 255; };
            *pixel++ = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
        }
    }
}

} // namespace

CairoGraphics::CairoGraphics() : _svgFiles(std::make_unique<SvgFiles>()), _typesetter(std::make_unique<Typesetter>()) {}

CairoGraphics::~CairoGraphics() = default;

std::unique_ptr<Surface> CairoGraphics::CreateSurface(PixelSize size)
{
    return std::make_unique<CairoSurface>(size, *_svgFiles, *_typesetter);
}

void CairoGraphics::DecodeImage(const std::string& bytes, const std::function<void(std::shared_ptr<Surface>)>& done)
{
    const auto image = Decode(bytes);
    if (!image)
        return done(nullptr);
    auto surface = CreateSurface({gdk_pixbuf_get_width(image.get()), gdk_pixbuf_get_height(image.get())});
    surface->Edit([&](Pixels pixels) { CopyPixels(*image, pixels); });
    done(std::move(surface));
}

double CairoGraphics::MeasureText(const std::string& text, const Font& font)
{
    return _typesetter->Width(text, font);
}

FontMetrics CairoGraphics::MeasureFont(const Font& font)
{
    return _typesetter->Metrics(font);
}

void CairoGraphics::WritePng(const Surface& surface, const std::filesystem::path& file)
{
    if (cairo_surface_write_to_png(CairoSurface::Of(surface), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Error("Could not write " + file.string() + ".");
}

} // namespace Hosts

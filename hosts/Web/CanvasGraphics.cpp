/*
 * Keeps the numbers by which the page's script knows its canvases, SVG images, font faces and
 * running decodes, and turns them into surfaces and measures. SVG files are sent ahead by
 * `Prepare`, and `IsReady` tells when none is pending. Other pictures go through `DecodeImage`,
 * whose callback waits in `_decoding` until `Deliver` collects the result. Faces are asked for
 * once and then kept, for measuring here and for drawing by `CanvasSurface`.
 */
#include "hosts/Web/CanvasGraphics.h"

#include "hosts/Web/CanvasSurface.h"
#include "platform/Core/Error.h"
#include "platform/Core/Run.h"

#include <array>

extern "C"
{
    void bosswick_canvas_prepare(int svg, const char* path, const char* bytes, std::size_t length);
    int bosswick_canvas_pending();
    int bosswick_canvas_create(int width, int height);
    int bosswick_canvas_screen();
    void bosswick_canvas_decode(int decode, const char* bytes, std::size_t length);
    /// Writes the number of the decode, the canvas (0 for none), and its width and height.
    bool bosswick_canvas_take_decoded(int* decoded);
    /// Writes the ascent and descent. A family that the browser lacks gives way to the fallback.
    int bosswick_canvas_face(const char* family, const char* fallback, bool isBold, bool isItalic, double size,
                             double* metrics);
    double bosswick_canvas_measure(const char* text, int face);
}

namespace Hosts {

using namespace Platform;

namespace {

/// What the browser may decode: a download cannot choose among all the formats that it knows.
bool IsPicture(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("GIF8");
}

} // namespace

void CanvasGraphics::Prepare(std::span<const Asset> assets)
{
    for (const Asset& asset : assets) {
        if (!asset.path.ends_with(".svg"))
            continue;
        const int number = static_cast<int>(_svgs.size());
        // The key is the asset's address, so the assets must stay where they are: `SvgNumber`
        // would not find a copy of one.
        _svgs.emplace(&asset, number);
        bosswick_canvas_prepare(number, std::string(asset.path).c_str(), asset.bytes.data(), asset.bytes.size());
    }
}

bool CanvasGraphics::IsReady()
{
    return bosswick_canvas_pending() == 0;
}

void CanvasGraphics::Deliver()
{
    std::array<int, 4> decoded{};
    // Each turn takes one finished decode, until the script has no more.
    while (bosswick_canvas_take_decoded(decoded.data())) {
        const auto [number, canvas, width, height] = decoded;
        std::shared_ptr<Surface> surface;
        // Canvas 0 leaves the surface null, which is how the receiver learns that the decode
        // failed.
        if (canvas)
            surface = std::make_shared<CanvasSurface>(canvas, PixelSize{width, height}, *this);
        // The entry leaves the map before its function runs, so each function is called at most
        // once and may itself begin another decode.
        const auto waiting = _decoding.extract(number);
        if (waiting)
            Run::Guard([&] { waiting.mapped()(std::move(surface)); });
    }
}

std::unique_ptr<Surface> CanvasGraphics::WrapScreen(PixelSize size)
{
    return std::make_unique<CanvasSurface>(bosswick_canvas_screen(), size, *this);
}

std::unique_ptr<Surface> CanvasGraphics::CreateSurface(PixelSize size)
{
    const int canvas = bosswick_canvas_create(size.width, size.height);
    // Number 0 means that the script made no canvas, so there is nothing for a surface to own.
    if (!canvas)
        throw Error("No room for a surface of " + std::to_string(size.width) + " by " + std::to_string(size.height));
    return std::make_unique<CanvasSurface>(canvas, size, *this);
}

void CanvasGraphics::DecodeImage(const std::string& bytes, const std::function<void(std::shared_ptr<Surface>)>& done)
{
    // This refusal calls `done` before the method returns, while other results come later, from
    // `Deliver`. Callers must be ready for both.
    if (!IsPicture(bytes))
        return done(nullptr);
    const int number = ++_decodesBegun;
    // Registered before the script is told, so that a result finds its receiver however soon it
    // comes.
    _decoding.emplace(number, done);
    bosswick_canvas_decode(number, bytes.data(), bytes.size());
}

double CanvasGraphics::MeasureText(const std::string& text, const Font& font)
{
    // A text 250 wide at the set size of 100 measures 250 * 20 / 100 = 50 in a font of size 20.
    return bosswick_canvas_measure(text.c_str(), FaceOf(font).number) * font.size / SET_SIZE;
}

FontMetrics CanvasGraphics::MeasureFont(const Font& font)
{
    const FontMetrics& set = FaceOf(font).metrics;
    return {set.ascent * font.size / SET_SIZE, set.descent * font.size / SET_SIZE};
}

const CanvasGraphics::Face& CanvasGraphics::FaceOf(const Font& font)
{
    // A font asked for the first time gets a new entry with number 0, which marks it as not yet
    // fetched. The size is not part of the key, since one face serves all sizes. References into a
    // map stay valid as it grows, so the result may be held.
    Face& face = _faces[{font.family, font.isBold, font.isItalic}];
    if (face.number)
        return face;
    // The game's own font is always bold.
    const std::string fallback(Font::GAME_FAMILY);
    const bool isBold = font.isBold || font.family == fallback;
    std::array<double, 2> metrics{};
    face.number =
        bosswick_canvas_face(font.family.c_str(), fallback.c_str(), isBold, font.isItalic, SET_SIZE, metrics.data());
    face.metrics = {metrics[0], metrics[1]};
    return face;
}

std::optional<int> CanvasGraphics::SvgNumber(const Asset& svg) const
{
    const auto found = _svgs.find(&svg);
    return found == _svgs.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Hosts

#include "hosts/Web/CanvasGraphics.h"

#include <vector>

// To be drawn with Canvas 2D.

namespace Hosts {

using namespace Platform;

namespace {

class BlankSurface : public Platform::Surface
{
public:
    explicit BlankSurface(PixelSize size) : _size(size), _pixels(static_cast<std::size_t>(size.width * size.height)) {}
    PixelSize Size() const override { return _size; }
    void SetClip(const PixelRect&) override {}
    void Fill(const Quad&, Color, double) override {}
    void Erase(const Quad&, double) override {}
    void Draw(const Surface&, const Matrix&, double, Sampling) override {}
    void DrawSvg(const Asset&, Point, const Matrix&) override {}
    void DrawText(const std::string&, const Font&, Color, const Matrix&) override {}
    void Edit(const std::function<void(Pixels)>& edit) override { edit({_pixels, _size}); }

private:
    PixelSize _size;
    std::vector<std::uint32_t> _pixels;
};

} // namespace

void CanvasGraphics::Prepare(std::span<const Asset> /*assets*/) {}

bool CanvasGraphics::IsReady()
{
    return true;
}

void CanvasGraphics::Deliver() {}

std::unique_ptr<Surface> CanvasGraphics::WrapScreen(PixelSize size)
{
    return std::make_unique<BlankSurface>(size);
}

std::unique_ptr<Surface> CanvasGraphics::CreateSurface(PixelSize size)
{
    return std::make_unique<BlankSurface>(size);
}

void CanvasGraphics::DecodeImage(const std::string& /*bytes*/,
                                 const std::function<void(std::shared_ptr<Surface>)>& done)
{
    done(nullptr);
}

double CanvasGraphics::MeasureText(const std::string& text, const Font& font)
{
    return static_cast<double>(text.size()) * font.size / 2;
}

FontMetrics CanvasGraphics::MeasureFont(const Font& font)
{
    return {font.size * 0.8, font.size * 0.2};
}

} // namespace Hosts

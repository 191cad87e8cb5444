#include "platform/Render/Renderer.h"

#include "platform/Core/Run.h"
#include "platform/Host/Host.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr int LONGEST_SIDE = 6144;

/// Every pixel that a drawing can touch, with room for the snapping of its parts.
PixelRect AreaOf(const Drawing& drawing, const Matrix& matrix, Point unit)
{
    constexpr double SLACK = 2;
    return PixelRect::Covering(matrix.BoundsOf(drawing.bounds).Grown(drawing.reach * std::max(unit.x, unit.y) + SLACK));
}

/// The matrix with its two stretches made alike: the lesser wins.
Matrix Unstretched(const Matrix& matrix, Point about, Point unit)
{
    const Point stretch{matrix.Stretch().x / unit.x, matrix.Stretch().y / unit.y};
    if (std::abs(stretch.x - stretch.y) < 1e-6)
        return matrix;
    const double least = std::min(stretch.x, stretch.y);
    return Matrix::Shift(-about.x, -about.y)
        .Then(Matrix::Scale(least / stretch.x, least / stretch.y))
        .Then(Matrix::Shift(about.x, about.y))
        .Then(matrix);
}

/// The pixels along a side of a sheet that will be resampled. It has some to spare, in coarse steps, so that
/// it stays sharp and the same pixels serve while it turns and pulses.
double SpareResolution(double length, double stretch)
{
    return length * std::exp2(std::ceil(std::log2(stretch) * 4 + 1.5) / 4);
}

PixelSize Limited(double width, double height)
{
    return {std::clamp(ToPixel(width), 1, LONGEST_SIDE), std::clamp(ToPixel(height), 1, LONGEST_SIDE)};
}

/// The size in pixels of one unit of a border: that of a stage unit, or less where the frame is too small.
Point BorderUnit(const Insets& border, const Rect& bounds, PixelSize size, Point stretch, Point unit)
{
    const Point shown{bounds.width * stretch.x / unit.x, bounds.height * stretch.y / unit.y};
    const double fit = std::min({1.0, shown.x / (border.left + border.right), shown.y / (border.top + border.bottom)});
    return {fit * size.width / shown.x, fit * size.height / shown.y};
}

/// Where a frame is cut along one axis: in its own units, and in pixels.
struct Cuts
{
    Cuts(double length, double before, double after, double pixels, double unit)
        : units{0, before, length - after, length}, //
          at{0, std::round(before * unit), std::max(std::round(before * unit), pixels - std::round(after * unit)),
             pixels}
    {}

    std::array<double, 4> units;
    std::array<double, 4> at;
};

/// The parts of a sheet that are each stretched evenly, with where they go: one, or nine for a frame.
std::vector<std::pair<Matrix, PixelRect>> Patches(const Drawing& drawing, const SurfaceCache::Variant& variant)
{
    const auto& border = std::get<Drawing::Sheet>(drawing.content).border;
    if (!border)
        return {{variant.matrix, PixelRect::Of(variant.size)}};

    const Rect whole = PixelRect::Of(variant.size).ToRect();
    const Matrix mirror = Matrix::Mapping(whole, drawing.bounds).Then(variant.matrix);
    const Cuts x(drawing.bounds.width, border->left, border->right, whole.width, variant.unit.x);
    const Cuts y(drawing.bounds.height, border->top, border->bottom, whole.height, variant.unit.y);
    std::vector<std::pair<Matrix, PixelRect>> patches;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3; ++i) {
            const Rect from{x.units[i], y.units[row], x.units[i + 1] - x.units[i], y.units[row + 1] - y.units[row]};
            const Rect to{x.at[i], y.at[row], x.at[i + 1] - x.at[i], y.at[row + 1] - y.at[row]};
            if (!from.IsEmpty() && !to.IsEmpty())
                patches.emplace_back(Matrix::Mapping(from, to).Then(mirror),
                                     PixelRect::Covering(mirror.BoundsOf(to).Grown(-0.25)));
        }
    }
    return patches;
}

} // namespace

std::vector<PixelRect> Renderer::Update(Surface& screen, const DrawingPtr& scene, const Rect& stage,
                                        const PixelRect& viewport)
{
    const bool isSameView = viewport == _viewport;
    if (isSameView && scene == _scene)
        return {};

    const Matrix view = Matrix::Mapping(stage, viewport.ToRect());
    Marks marks;
    marks.reserve(_marks.size());
    Record(scene, {view, viewport, view.Stretch()}, marks);

    auto changed = isSameView ? Differences(_marks, marks) : std::vector{PixelRect::Of(screen.Size())};
    for (const PixelRect& rect : changed) {
        screen.SetClip(rect);
        screen.Fill(rect.ToRect().Corners(), 0x000000, 1);
        Paint(screen, marks, rect);
        _statistics.pixelsRepainted += rect.Area();
    }

    _scene = scene;
    _marks = std::move(marks);
    _viewport = viewport;
    TrimCache();
    return changed;
}

std::unique_ptr<Surface> Renderer::Flatten(const DrawingPtr& drawing, PixelSize size)
{
    auto surface = NewSurface(size);
    Marks marks;
    Record(drawing, {{}, PixelRect::Of(size)}, marks);
    Paint(*surface, marks, PixelRect::Of(size));
    TrimCache();
    return surface;
}

void Renderer::Record(const DrawingPtr& drawing, const Pen& pen, Marks& marks)
{
    if (const auto* group = std::get_if<Drawing::Group>(&drawing->content))
        return RecordParts(group->parts, pen, marks);

    const PixelRect area = AreaOf(*drawing, pen.matrix, pen.unit).Intersection(pen.visible);
    if (area.IsEmpty() || drawing->bounds.IsEmpty() || !pen.matrix.Inverse())
        return;
    if (std::holds_alternative<Drawing::Sheet>(drawing->content))
        RecordSheet(drawing, pen, marks);
    else if (std::holds_alternative<Drawing::Filtered>(drawing->content))
        RecordFiltered(drawing, pen, marks);
    else
        marks.push_back({area, nullptr, drawing, pen.matrix, pen.alpha, pen.imageSampling});
}

void Renderer::RecordParts(const std::vector<Placed>& parts, const Pen& pen, Marks& marks)
{
    for (const Placed& part : parts) {
        Pen next = pen;
        next.matrix = part.matrix.Then(pen.matrix);
        next.alpha *= part.alpha;
        if (part.snapping != Snapping::Automatic)
            next.snaps = part.snapping == Snapping::Always;
        // Snapping at every level keeps the parts of a moving group still against each other. Halves go away
        // from the parent, so that a step and its opposite cancel out.
        if (next.snaps && next.matrix.IsUpright() && (part.matrix.tx != 0 || part.matrix.ty != 0)) {
            next.matrix.tx = ToPixel(pen.matrix.tx + std::round(next.matrix.tx - pen.matrix.tx));
            next.matrix.ty = ToPixel(pen.matrix.ty + std::round(next.matrix.ty - pen.matrix.ty));
        }
        if (next.alpha > 0)
            Record(part.drawing, next, marks);
    }
}

void Renderer::RecordSheet(const DrawingPtr& drawing, const Pen& pen, Marks& marks)
{
    const auto& sheet = std::get<Drawing::Sheet>(drawing->content);
    const Rect& bounds = drawing->bounds;
    const Matrix matrix =
        sheet.keepsShapeAbout ? Unstretched(pen.matrix, *sheet.keepsShapeAbout, pen.unit) : pen.matrix;
    const Point stretch = matrix.Stretch();
    Rect place = matrix.BoundsOf(bounds);

    SurfaceCache::Variant variant;
    Matrix toSurface;
    if (pen.snaps && matrix.IsUpright()) {
        // Painted exactly as it will lie, mirrored if need be, so that showing it is a plain copy.
        place = PixelRect{ToPixel(place.x), ToPixel(place.y), ToPixel(place.width), ToPixel(place.height)}.ToRect();
        variant.size = Limited(place.width, place.height);
        const Rect pixels = PixelRect::Of(variant.size).ToRect();
        const Matrix mirror = Matrix::Scale(std::copysign(1, matrix.a), std::copysign(1, matrix.d));
        variant.matrix = mirror.Then(Matrix::Mapping(mirror.BoundsOf(bounds), pixels));
        toSurface = Matrix::Mapping(pixels, place);
    } else {
        variant.size = Limited(SpareResolution(bounds.width, stretch.x), SpareResolution(bounds.height, stretch.y));
        const Rect pixels = PixelRect::Of(variant.size).ToRect();
        // Upright, it is painted mirrored already: resampling a mirror costs several times as much as a plain
        // enlargement or reduction.
        const Matrix mirror =
            matrix.IsUpright() ? Matrix::Scale(std::copysign(1, matrix.a), std::copysign(1, matrix.d)) : Matrix();
        variant.matrix = mirror.Then(Matrix::Mapping(mirror.BoundsOf(bounds), pixels));
        toSurface = Matrix::Mapping(pixels, mirror.BoundsOf(bounds)).Then(mirror).Then(matrix);
        place = place.Grown(1);
    }
    if (sheet.border)
        variant.unit = BorderUnit(*sheet.border, bounds, variant.size, stretch, pen.unit);

    if (const PixelRect area = PixelRect::Covering(place).Intersection(pen.visible); !area.IsEmpty())
        marks.push_back({area, SheetPixels(drawing, variant), nullptr, toSurface, pen.alpha});
}

void Renderer::RecordFiltered(const DrawingPtr& drawing, const Pen& pen, Marks& marks)
{
    const int x = ToPixel(pen.matrix.tx);
    const int y = ToPixel(pen.matrix.ty);
    Matrix matrix = pen.matrix;
    matrix.tx = matrix.ty = 0;
    const PixelRect own = AreaOf(*drawing, matrix, pen.unit);

    // All of it is painted, so that it can move without being painted again; unless it is huge.
    PixelRect area{x + own.x, y + own.y, own.width, own.height};
    if (std::max(area.width, area.height) > LONGEST_SIDE)
        area = area.Intersection(pen.visible);
    const PixelRect shown = area.Intersection(pen.visible);
    if (shown.IsEmpty())
        return;

    matrix.tx = x - area.x;
    matrix.ty = y - area.y;
    auto pixels = FilteredPixels(drawing, {matrix, area.Size(), pen.unit, pen.snaps});
    marks.push_back({shown, std::move(pixels), nullptr, Matrix::Shift(area.x, area.y), pen.alpha});
}

std::shared_ptr<const Surface> Renderer::SheetPixels(const DrawingPtr& drawing, const SurfaceCache::Variant& variant)
{
    if (auto found = _cache.Find(drawing, variant))
        return found;

    const auto& sheet = std::get<Drawing::Sheet>(drawing->content);
    const std::shared_ptr surface = NewSurface(variant.size);
    for (const auto& [matrix, area] : Patches(*drawing, variant)) {
        Pen pen{matrix, area, matrix.Stretch()};
        pen.imageSampling = sheet.isSmooth ? Sampling::Best : Sampling::Nearest;
        Marks marks;
        RecordParts(sheet.parts, pen, marks);
        // A picture that cannot be drawn is reported once and stays blank, and the rest of the stage goes on.
        Run::Guard([&, clip = area] { Paint(*surface, marks, clip); });
    }
    _cache.Add(drawing, variant, surface);
    return surface;
}

std::shared_ptr<const Surface> Renderer::FilteredPixels(const DrawingPtr& drawing, const SurfaceCache::Variant& variant)
{
    if (auto found = _cache.Find(drawing, variant))
        return found;

    const auto& filtered = std::get<Drawing::Filtered>(drawing->content);
    const std::shared_ptr surface = NewSurface(variant.size);
    const PixelRect area = PixelRect::Of(variant.size);
    Marks marks;
    Record(filtered.content, {variant.matrix, area, variant.unit, 1, variant.snaps}, marks);
    Paint(*surface, marks, area);
    if (!filtered.filters.empty()) {
        surface->Edit([&](Pixels pixels) {
            for (const Filter& filter : filtered.filters)
                ApplyFilter(filter, pixels, variant.unit);
        });
    }
    _cache.Add(drawing, variant, surface);
    return surface;
}

std::unique_ptr<Surface> Renderer::NewSurface(PixelSize size)
{
    ++_statistics.surfacesMade;
    return CurrentHost().graphics.CreateSurface(size);
}

void Renderer::TrimCache()
{
    constexpr std::int64_t SCREENS_KEPT = 8;
    constexpr std::int64_t LEAST_PIXELS_KEPT = 5 << 20;
    _cache.Trim(static_cast<std::size_t>(std::max(_viewport.Area() * SCREENS_KEPT, LEAST_PIXELS_KEPT)) * 4);
    _statistics.cachedBytes = _cache.Bytes();
}

} // namespace Platform

/*
 * Sets captioned pictures side by side in rows, stacks the rows into pages and renders each page
 * to a PNG. Add starts a row when none is open or the current one is full, while pages are formed
 * only in Write.
 */
#include "tools/Sheets/Sheet.h"

#include "hosts/Native/CairoGraphics.h"
#include "platform/Core/Run.h"
#include "platform/Display/Shape.h"
#include "platform/Host/Host.h"
#include "platform/Render/Renderer.h"
#include "platform/Text/TextField.h"

namespace Sheets {

using namespace Platform;

namespace {

constexpr Point PAGE{1300, 900};
constexpr Color FELT = 0x3D3F66;

Ref<TextField> Caption(const std::string& text)
{
    auto field = New<TextField>();
    field->SetFormat({.size = 13, .color = 0xFFF4DC});
    field->SetAutoSize(AutoSize::Left);
    field->SetText(text);
    return field;
}

void WritePage(Sprite& page, const std::filesystem::path& file, double zoom)
{
    const Rect content = page.Bounds();
    const Rect area{0, 0, content.x + content.width, content.y + content.height};
    page.AddChildAt(*New<Shape>(area, FELT), 0);

    const PixelRect pixels{0, 0, ToPixel(area.width * zoom), ToPixel(area.height * zoom)};
    const auto surface = CurrentHost().graphics.CreateSurface(pixels.Size());
    New<Renderer>()->Update(*surface, page.Look(), area, pixels);
    Hosts::CairoGraphics::WritePng(*surface, file);
}

} // namespace

void Sheet::Add(Ref<DisplayObject> picture, const std::string& caption, double margin)
{
    const Rect bounds = picture->Bounds();
    const auto label = Caption(caption);
    const double width = std::max(bounds.width + 2 * margin, label->Width());
    if (_rowEnd == 0 || _rowEnd + width > PAGE.x) {
        _rows.push_back(New<Sprite>());
        _rowEnd = 0;
    }

    const double middle = _rowEnd + width / 2;
    // Subtracting bounds.x allows for an origin inside the picture. With x -50, width 100, margin
    // 12 and a short caption in a new row, the middle is 62 and the left edge lands on 12.
    picture->SetPosition(middle - bounds.width / 2 - bounds.x, margin / 2 - bounds.y);
    label->SetPosition(middle - label->Width() / 2, margin / 2 + bounds.height + 2);
    // A line in the background colour that stretches the row's bounds over the whole cell and up
    // to y 0, so that the margins count when rows are stacked.
    _rows.back()->AddChild(New<Shape>(Rect{_rowEnd, 0, width, 1}, FELT));
    _rows.back()->AddChild(New<Shape>(picture->Bounds(), 0xFFFFFF, 0.08));
    _rows.back()->AddChild(picture);
    _rows.back()->AddChild(label);
    _rowEnd += width;
}

void Sheet::EndRow()
{
    // The next Add opens the row, so a call after the last picture leaves no empty one.
    _rowEnd = 0;
}

std::vector<std::filesystem::path> Sheet::Write(const std::filesystem::path& stem, double zoom) const
{
    std::vector<std::filesystem::path> files;
    for (auto row = _rows.begin(); row != _rows.end();) {
        const auto page = New<Sprite>();
        // The first row goes in unchecked, so one taller than a page still gets written and the
        // loop moves on. Rows of 400, 300 and 300 make pages of 700 and 300.
        do {
            (*row)->SetY(page->Height());
            page->AddChild(*row++);
        } while (row != _rows.end() && page->Height() + (*row)->Height() <= PAGE.y);

        files.emplace_back(stem.string() + (files.empty() ? "" : "-" + std::to_string(files.size() + 1)) + ".png");
        WritePage(*page, files.back(), zoom);
    }
    return files;
}

} // namespace Sheets

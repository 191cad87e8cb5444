/*
 * Copies tiles from a sheet's pixels onto a canvas of its own, which is the child on display.
 * `NewCanvas` sets the size and `Copy` fills in single tiles, so a canvas must exist before any
 * copying.
 */
#include "engine/DisplayObjects/SpriteSheetController.h"

#include "platform/Data/Numbers.h"

#include <algorithm>

namespace TidbitEngine {

// At least one tile a row, even for a sheet narrower than a tile, since `Copy` divides by this
// number.
SpriteSheetController::SpriteSheetController(const Bitmap& sheet, double tileWidth, double tileHeight)
    : _sheet(sheet.Buffer()), _canvas(AddChild(New<Bitmap>())), _tileWidth(tileWidth), _tileHeight(tileHeight),
      _rowLength(std::max(ToUnsigned(_sheet->Width() / tileWidth), 1U))
{
    NewCanvas(1, 1);
    Copy(0, {});
}

Ref<PixelBuffer> SpriteSheetController::drawTile(std::uint32_t tile)
{
    // The canvas is not renewed: after `tileBoard`, only the first place changes, and the copy
    // returned has the size of the whole board.
    Copy(tile, {});
    return _canvas->Buffer()->Clone();
}

Ref<PixelBuffer> SpriteSheetController::tileBoard(const std::vector<std::vector<std::uint32_t>>& rows)
{
    // The first row sets the width. Longer rows are cut to it, and shorter ones leave their last
    // places undrawn.
    const std::size_t columns = rows.empty() ? 0 : rows.front().size();
    NewCanvas(columns, rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < std::min(columns, rows[row].size()); ++column)
            Copy(rows[row][column], {static_cast<double>(column) * _tileWidth, static_cast<double>(row) * _tileHeight});
    }
    return _canvas->Buffer()->Clone();
}

void SpriteSheetController::remove()
{
    // Both drawing methods read the sheet and the canvas, so neither may be called after this.
    _sheet = nullptr;
    _canvas->SetBuffer(nullptr);
}

void SpriteSheetController::NewCanvas(std::size_t columns, std::size_t rows)
{
    _canvas->SetBuffer(New<PixelBuffer>(ToInteger(static_cast<double>(columns) * _tileWidth),
                                        ToInteger(static_cast<double>(rows) * _tileHeight)));
}

void SpriteSheetController::Copy(std::uint32_t tile, Point to)
{
    // With 10 tiles of 16 by 16 in a row, tile 23 is column 3 of row 2, taken from (48, 32).
    const std::uint32_t column = tile % _rowLength;
    const std::uint32_t row = tile / _rowLength;
    _canvas->Buffer()->CopyFrom(*_sheet, {column * _tileWidth, row * _tileHeight, _tileWidth, _tileHeight}, to);
}

} // namespace TidbitEngine

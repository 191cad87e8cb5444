#pragma once

#include "engine/Namespace.h"
#include "platform/Display/Bitmap.h"
#include "platform/Display/Sprite.h"

namespace TidbitEngine {

/// Shows tiles of a sheet, which are numbered row by row from 0. It begins with the first.
class SpriteSheetController : public Sprite
{
public:
    explicit SpriteSheetController(const Bitmap& sheet, double tileWidth = 16, double tileHeight = 16);

    // Both give a copy of what then shows.

    /// Draws at the top left corner.
    Ref<PixelBuffer> drawTile(std::uint32_t tile);
    /// Shows a whole board, given as rows of tiles.
    Ref<PixelBuffer> tileBoard(const std::vector<std::vector<std::uint32_t>>& rows);

    /// Lets go of the sheet and the canvas.
    void remove();

private:
    void NewCanvas(std::size_t columns, std::size_t rows);
    void Copy(std::uint32_t tile, Point to);

    Ref<PixelBuffer> _sheet;
    Ref<Bitmap> _canvas;
    double _tileWidth;
    double _tileHeight;
    std::uint32_t _rowLength;
};

} // namespace TidbitEngine

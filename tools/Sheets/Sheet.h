#pragma once

#include "platform/Display/Sprite.h"

#include <filesystem>

namespace Sheets {

/// Pictures with captions, set in rows like words, on as many pages as they need.
class Sheet
{
public:
    /// `picture` gets `margin` to either side of its bounds, and half of that above.
    void Add(Platform::Ref<Platform::DisplayObject> picture, const std::string& caption, double margin);
    void EndRow();

    /// Writes `stem`.png, then `stem`-2.png and so on, and gives their paths.
    std::vector<std::filesystem::path> Write(const std::filesystem::path& stem, double zoom) const;

private:
    std::vector<Platform::Ref<Platform::Sprite>> _rows;
    double _rowEnd = 0;
};

} // namespace Sheets

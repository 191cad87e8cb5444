#pragma once

#include "platform/Host/Asset.h"

#include <deque>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Sheets {

/// Pictures and clips read from disk, so that a change shows without a build.
class AssetFolders
{
public:
    /// Each folder is laid out like assets/.
    explicit AssetFolders(const std::vector<std::filesystem::path>& folders);

    std::span<const Platform::Asset> Assets() const { return _assets; }

private:
    std::deque<std::string> _texts;
    std::vector<Platform::Asset> _assets;
};

} // namespace Sheets

/*
 * Walks each given folder to the bottom and loads its .svg and .json files whole, each paired with
 * its path relative to that folder.
 */
#include "tools/Sheets/AssetFolders.h"

#include <fstream>
#include <sstream>

namespace Sheets {

AssetFolders::AssetFolders(const std::vector<std::filesystem::path>& folders)
{
    for (const auto& folder : folders) {
        for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.extension() != ".svg" && file.extension() != ".json")
                continue;
            std::ostringstream bytes;
            bytes << std::ifstream(file, std::ios::binary).rdbuf();
            // Growing a deque at its end leaves references to earlier strings valid, which `path`
            // needs when the next line adds the contents.
            const std::string& path = _texts.emplace_back(file.lexically_relative(folder).string());
            _assets.push_back({path, _texts.emplace_back(bytes.str())});
        }
    }
}

} // namespace Sheets

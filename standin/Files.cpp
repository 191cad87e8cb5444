/*
 * Finds a file by its exact path; an unlisted path gives nullopt, an empty file an empty view.
 */
#include "standin/Files.h"

#include <algorithm>

namespace StandIn {

std::optional<std::string_view> ReadFile(std::string_view path)
{
    const auto files = StandInFiles();
    const auto file = std::ranges::find(files, path, &File::path);
    return file == files.end() ? std::nullopt : std::optional(file->bytes);
}

} // namespace StandIn

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace StandIn {

/// A file of Catalogues/ or Site/. They are compiled in, so no request can reach the disk.
struct File
{
    std::string_view path;
    std::string_view bytes;
};

std::optional<std::string_view> ReadFile(std::string_view path);

} // namespace StandIn

std::span<const StandIn::File> StandInFiles();

#pragma once

#include "standin/Http/HttpServer.h"

#include <filesystem>
#include <map>
#include <optional>

namespace StandIn {

/// The files of a built page, read once at start: a request names a file of the list, never a path on the disk.
class Page
{
public:
    /// Raises an error when the folder cannot be read or holds no index.html.
    explicit Page(const std::filesystem::path& folder);

    /// The file, with "/" for index.html, and compressed when it has a ".gz" sibling and the request takes gzip.
    std::optional<Reply> Find(const Request& request) const;

private:
    struct File
    {
        std::string bytes;
        std::optional<std::string> gzipped;
    };

    std::map<std::string, File, std::less<>> _files;
};

/// Whether an Accept-Encoding header allows gzip.
bool TakesGzip(std::string_view acceptEncoding);

} // namespace StandIn

/*
 * Serves a built page from memory. The constructor reads the regular files below the folder and
 * pairs them with their ".gz" siblings; Find then looks the request's path up among them and picks
 * the plain or compressed bytes by what TakesGzip says. Nothing is read from the disk later, so a
 * rebuilt page shows only once a new Page is made.
 */
#include "standin/Page.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace StandIn {
namespace {

constexpr std::string_view GZIP_ENDING = ".gz";

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    if (!stream || !bytes)
        throw std::runtime_error("Cannot read the page's file " + file.string() + ".");
    return std::move(bytes).str();
}

std::string Lowered(std::string_view text)
{
    std::string lower(text);
    // Taken as `unsigned char`, since `tolower` is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The weight of an entry such as "gzip;q=0.5": 1 unless it says otherwise.
double WeightOf(std::string_view parameters)
{
    // Lowering keeps the length, so the position found also holds in `parameters`. For ";Q=0.5" it
    // is 1, and the number starts at 3.
    const std::size_t q = Lowered(parameters).find("q=");
    if (q == std::string::npos)
        return 1;
    // Stays 0 when no number can be read, which counts as a refusal of that coding.
    double weight = 0;
    const std::string_view number = Trimmed(parameters.substr(q + 2));
    std::from_chars(number.data(), number.data() + number.size(), weight);
    return weight;
}

} // namespace

Page::Page(const std::filesystem::path& folder)
{
    std::map<std::string, std::string, std::less<>> read;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Keys look like request paths: with the folder `bin`, the file `bin/js/app.js` becomes
        // "/js/app.js".
        if (entry.is_regular_file())
            read["/" + entry.path().lexically_relative(folder).generic_string()] = ReadBytes(entry.path());
    }
    if (!read.contains("/index.html"))
        throw std::runtime_error("The page's folder " + folder.string() + " has no index.html.");
    for (auto& [path, bytes] : read) {
        // "/app.js" sorts before "/app.js.gz", so the sibling's bytes have not been moved out yet
        // when they are copied here. The sibling then gets an entry of its own, hence the copy.
        const auto gzipped = read.find(path + std::string(GZIP_ENDING));
        _files[path] = {std::move(bytes), gzipped != read.end() ? std::optional(gzipped->second) : std::nullopt};
    }
}

std::optional<Reply> Page::Find(const Request& request) const
{
    const std::string_view path = request.path == "/" ? std::string_view("/index.html") : request.path;
    const auto file = _files.find(path);
    if (file == _files.end())
        return std::nullopt;
    // The kind follows the path asked for, so "/app.js" keeps its JavaScript type even when the
    // compressed bytes are sent.
    Reply reply{Status::Ok, std::filesystem::path(path).extension()};
    if (!file->second.gzipped) {
        reply.body = file->second.bytes;
        return reply;
    }
    // Goes with both forms, so that a cache does not hand compressed bytes to a client that cannot
    // take them.
    reply.headers.emplace_back("Vary", "Accept-Encoding");
    if (TakesGzip(request.acceptEncoding)) {
        reply.headers.emplace_back("Content-Encoding", "gzip");
        reply.body = *file->second.gzipped;
    } else {
        reply.body = file->second.bytes;
    }
    return reply;
}

bool TakesGzip(std::string_view acceptEncoding)
{
    std::optional<double> gzip;
    std::optional<double> any;
    std::istringstream entries{std::string(acceptEncoding)};
    for (std::string entry; std::getline(entries, entry, ',');) {
        const std::size_t semicolon = entry.find(';');
        const std::string coding = Lowered(Trimmed(std::string_view(entry).substr(0, semicolon)));
        const double weight = semicolon == std::string::npos ? 1 : WeightOf(std::string_view(entry).substr(semicolon));
        if (coding == "gzip" || coding == "x-gzip")
            gzip = weight;
        else if (coding == "*")
            any = weight;
    }
    // An entry for gzip beats `*` wherever it stands: "gzip;q=0, *" gives 0 and so false. With
    // neither, as in an empty header, the answer is false too.
    return gzip.value_or(any.value_or(0)) > 0;
}

} // namespace StandIn

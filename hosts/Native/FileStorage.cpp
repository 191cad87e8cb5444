/*
 * Keeps each named text in one file of a folder. Read and Write both find it through FileOf, and
 * Write replaces it whole by way of a draft. A failed write throws, while a file that cannot be
 * opened for reading counts as absent.
 */
#include "hosts/Native/FileStorage.h"

#include "platform/Core/Error.h"
#include "platform/Net/Url.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Hosts {
namespace {

bool WriteAll(int file, std::string_view text)
{
    while (!text.empty()) {
        // A write may take only a part: if 4 bytes of 10 go out, the next round writes the other
        // 6. An interrupted one returns -1, removes nothing and is tried again.
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR)
            return false;
        text.remove_prefix(std::max<ssize_t>(written, 0));
    }
    // The text must be on the disk before the caller renames the draft over the old file.
    return fsync(file) == 0;
}

} // namespace

std::optional<std::string> FileStorage::Read(const std::string& name)
{
    const std::ifstream file(FileOf(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void FileStorage::Write(const std::string& name, const std::string& text)
{
    std::error_code ignored; // Making the file will tell.
    std::filesystem::create_directories(_folder, ignored);

    // Written beside the old file and then renamed over it, so that a crash leaves one or the other.
    const std::string target = FileOf(name);
    std::string draft = target + ".XXXXXX";
    // Fills in the X's of the draft's name in place, so the name is right for the rename and
    // unlink below.
    const int file = mkstemp(draft.data());
    const bool isSaved = file >= 0 && WriteAll(file, text) && rename(draft.c_str(), target.c_str()) == 0;
    // Kept at once, because close and unlink may change errno.
    const int problem = errno;
    if (file >= 0) {
        close(file);
        if (!isSaved)
            unlink(draft.c_str());
    }
    if (!isSaved)
        throw Platform::Error(target + ": " + std::strerror(problem));
}

std::filesystem::path FileStorage::FileOf(const std::string& name) const
{
    return _folder / (Platform::Url::EncodeComponent(name) + ".json");
}

} // namespace Hosts

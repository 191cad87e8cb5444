/*
 * Makes a uniquely named folder and deletes it with all its content at the end.
 */
#include "hosts/Headless/TemporaryFolder.h"

#include "platform/Core/Error.h"

#include <cstdlib>

namespace Hosts {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "bosswick-XXXXXX";
    if (!mkdtemp(name.data()))
        throw Platform::Error("Could not make the folder " + name + ".");
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Hosts

/*
 * Passes named texts to and from the page's script; a read may find nothing, and a refused write
 * becomes an exception.
 */
#include "hosts/Web/BrowserStorage.h"

#include "hosts/Web/Browser.h"
#include "platform/Core/Error.h"

extern "C"
{
    char* bosswick_storage_read(const char* name);
    bool bosswick_storage_write(const char* name, const char* text);
}

namespace Hosts {

std::optional<std::string> BrowserStorage::Read(const std::string& name)
{
    return Browser::Take(bosswick_storage_read(name.c_str()));
}

void BrowserStorage::Write(const std::string& name, const std::string& text)
{
    // Failure shows only in this result, so the throw keeps a lost text from passing for a stored
    // one.
    if (!bosswick_storage_write(name.c_str(), text.c_str()))
        throw Platform::Error("The browser would not store " + name + ".");
}

} // namespace Hosts

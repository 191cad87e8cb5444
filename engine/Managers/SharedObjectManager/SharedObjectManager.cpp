/*
 * Selects the local store that the accessors use, and throws if they are called before one is
 * selected.
 */
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"

namespace TidbitEngine {

void SharedObjectManager::setSharedObject(const std::string& name, const std::string& path, bool isSecure)
{
    // Name "save" with path "/game" and security gives "secure:/game/save".
    _store = &LocalStore::Named((isSecure ? "secure:" : "") + (path == "/" ? "" : path + "/") + name);
}

LocalStore& SharedObjectManager::Store()
{
    if (!_store)
        throw Error("Error: call setSharedObject first");
    return *_store;
}

} // namespace TidbitEngine

#pragma once

#include "engine/Managers/Singleton.h"
#include "platform/Services/LocalStore.h"

namespace TidbitEngine {

/// The game's one local store. Every change is written out at once.
class SharedObjectManager : public Singleton<SharedObjectManager>
{
public:
    SharedObjectManager() : Singleton("TweenManager.getInstance()") {}

    /// Must come before anything else. Stores of one name but another path or security are kept apart.
    void setSharedObject(const std::string& name, const std::string& path = "/", bool isSecure = false);

    Value getData(std::string_view key) { return Store().Get(key); }
    bool isSet(std::string_view key) { return Store().Has(key); }
    void setData(std::string_view key, Value value) { Store().Set(key, std::move(value)); }
    void clearValue(std::string_view key) { Store().Remove(key); }
    void ClearAll() { Store().Clear(); }

private:
    LocalStore& Store();

    LocalStore* _store = nullptr;
};

} // namespace TidbitEngine

/*
 * Keeps one record of values per store name, read from the host's storage when the name is first
 * asked for in a run. Each change alters the record in memory and then writes the whole of it as
 * JSON.
 */
#include "platform/Services/LocalStore.h"

#include "platform/Core/Application.h"
#include "platform/Core/Run.h"
#include "platform/Data/Json.h"
#include "platform/Host/Host.h"

#include <map>

namespace Platform {
namespace {

struct OpenStores : Object
{
    std::map<std::string, std::unique_ptr<LocalStore>> byName;
};

} // namespace

LocalStore& LocalStore::Named(const std::string& name)
{
    // A new name gets a null pointer here, which the next lines fill. The store lives on the heap,
    // so references to it stay good as the map grows.
    std::unique_ptr<LocalStore>& store = PerRun<OpenStores>().byName[name];
    if (!store)
        store.reset(new LocalStore(name));
    return *store;
}

LocalStore::LocalStore(std::string name) : _name(std::move(name))
{
    try {
        // The record is assigned only after parsing succeeds, so an Error leaves it empty.
        if (const auto text = CurrentHost().storage.Read(_name))
            _values = Json::Parse(*text).AsRecord();
    } catch (const Error& error) {
        Application::Current().Warn("The store " + _name + " is damaged and starts empty. " + error.what());
    }
}

void LocalStore::Set(std::string_view key, Value value)
{
    _values.Set(key, std::move(value));
    Save();
}

void LocalStore::Remove(std::string_view key)
{
    _values.Remove(key);
    Save();
}

void LocalStore::Clear()
{
    _values = {};
    Save();
}

void LocalStore::Save() const
{
    try {
        CurrentHost().storage.Write(_name, Json::Write(_values));
    } catch (const Error& error) {
        Application::Current().Warn("The store " + _name + " could not be saved. " + error.what());
    }
}

} // namespace Platform

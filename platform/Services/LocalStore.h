#pragma once

#include "platform/Data/Value.h"

namespace Platform {

/// Named values that outlast the run. Every change is written out at once.
/// A damaged store reads as empty; one that cannot be written costs a warning and serves until the run ends.
class LocalStore
{
public:
    /// The run's one store of that name.
    static LocalStore& Named(const std::string& name);

    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    /// Unset when the key is not stored.
    const Value& Get(std::string_view key) const { return _values[key]; }
    bool Has(std::string_view key) const { return _values.Has(key); }

    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

private:
    explicit LocalStore(std::string name);

    void Save() const;

    std::string _name;
    Record _values;
};

} // namespace Platform

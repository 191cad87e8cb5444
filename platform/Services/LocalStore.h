#pragma once

#include "platform/Data/Value.h"

namespace Platform {

/// Named values that outlast the run. Every change is written out at once.
/// A damaged store reads as empty; one that cannot be written costs a warning and serves until the run ends.
class LocalStore
{
public:
    explicit LocalStore(std::string name);

    /// Unset when the key is not stored.
    const Value& Get(std::string_view key) const { return _values[key]; }
    bool Has(std::string_view key) const { return _values.Has(key); }

    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

private:
    void Save() const;

    std::string _name;
    Record _values;
};

} // namespace Platform

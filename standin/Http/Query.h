#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace StandIn {

bool IsControl(char character);

/// A request's parameters. Each reader refuses the request when its parameter is missing or makes no sense.
class Query
{
public:
    void Add(std::string key, std::string value) { _values.emplace(std::move(key), std::move(value)); }

    bool Has(const std::string& key) const { return _values.contains(key); }
    /// As it was sent, or null when it was not.
    const std::string* Find(const std::string& key) const { return Has(key) ? &_values.at(key) : nullptr; }

    /// Valid UTF-8, and not empty.
    const std::string& Text(const std::string& key) const;
    /// The same, short and on one line.
    const std::string& Word(const std::string& key) const;
    /// The parameter `name`, as the game's name window lets it through.
    const std::string& Name() const;

    std::int64_t Number(const std::string& key, std::int64_t least, std::int64_t most) const;
    std::int64_t Id(const std::string& key) const { return Number(key, 0, INT64_MAX); }
    bool Flag(const std::string& key) const;

    /// The items between the commas; there may be none.
    std::set<std::string> List(const std::string& key) const;
    /// The same in their order, each once; none may be empty.
    std::vector<std::string> Items(const std::string& key) const;

private:
    const std::string& Raw(const std::string& key) const;

    std::map<std::string, std::string> _values;
};

} // namespace StandIn

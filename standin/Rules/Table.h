#pragma once

#include "standin/Store/Account.h"

#include <nlohmann/json.hpp>

namespace StandIn {

using Json = nlohmann::json;

/// A row of a catalogue file. Its fields go to the game as they are, but for those under "rules", which stay here.
class Row
{
public:
    explicit Row(Json fields);

    Id GetId() const { return (*this)["id"]; }

    // These read either kind of field.
    Amount operator[](const char* key) const { return Field(key); }
    double Real(const char* key) const { return Field(key); }
    std::string Text(const char* key) const { return Field(key); }
    const Json& At(const char* key) const { return Field(key); }

    /// What the game sees, with the player's own fields laid over it.
    Json Shown(const Json& own = Json::object()) const;

private:
    const Json& Field(const char* key) const { return _shown.contains(key) ? _shown[key] : _rules.at(key); }

    Json _shown;
    Json _rules;
};

/// The rows of one file of Catalogues/.
class Table
{
public:
    explicit Table(const std::string& name);

    const std::vector<Row>& Rows() const { return _rows; }
    Amount Size() const { return std::ssize(_rows); }
    /// Counted from 1.
    const Row& At(Amount place) const { return _rows.at(place - 1); }
    /// Refuses the request when there is no such row.
    const Row& Find(Id id) const;

private:
    std::string _name;
    std::vector<Row> _rows;
};

} // namespace StandIn

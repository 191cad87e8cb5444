/*
 * Loads a catalogue file into rows, splits each row into shown fields and rules, and finds rows by
 * id.
 */
#include "standin/Rules/Table.h"

#include "standin/Files.h"
#include "standin/Refusal.h"

namespace StandIn {

// The rules are copied out before the erase below, which needs _shown to be declared ahead of
// _rules.
Row::Row(Json fields) : _shown(std::move(fields)), _rules(_shown.value("rules", Json::object()))
{
    _shown.erase("rules");
}

Json Row::Shown(const Json& own) const
{
    Json shown = _shown;
    shown.update(own);
    return shown;
}

Table::Table(const std::string& name) : _name(name)
{
    for (Json& fields : Json::parse(ReadFile("Catalogues/" + name + ".json").value()))
        _rows.emplace_back(std::move(fields));
}

const Row& Table::Find(Id id) const
{
    const auto row = std::ranges::find(_rows, id, &Row::GetId);
    Require(row != _rows.end(), Status::Unknown, "That id is not among the " + _name + ".");
    return *row;
}

} // namespace StandIn

/*
 * Turns loosely typed reply values into the plain types that the game's records are built from.
 * The functions in `Reply` find a list under its key and wrap its first record in a `Row`, whose
 * getters then convert one field at a time. `Unsigned` and `Real` share `Number` and differ in
 * what they make of an absent value. A value of an unfit kind ends in an `Error`.
 */
#include "game/Objects/Reply.h"

#include "engine/Helpers/MySqlDateHelper.h"
#include "platform/Core/Error.h"
#include "platform/Data/Json.h"
#include "platform/Data/Numbers.h"

#include <cmath>
#include <limits>

namespace BosswickCom {

namespace {

/// A value as an error tells of it: a list or a record by its kind alone, since a block may hold the token.
std::string Shown(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::List: return "a list";
    case Value::Kind::Record: return "a record";
    default: return Json::Write(value);
    }
}

} // namespace

Row::Row(const Value& value) : _row(value)
{
    if (value.GetKind() != Value::Kind::Record)
        throw Error("A row is not a record: " + Shown(value));
}

// Looks the value up again by its key, so a getter passes just the key and the kind it wanted.
void Row::RaiseNot(std::string_view key, std::string_view wanted) const
{
    throw Error(std::string(key) + " is not " + std::string(wanted) + ": " + Shown(_row[key]));
}

std::optional<double> Row::Number(std::string_view key) const
{
    const Value& value = _row[key];
    switch (value.GetKind()) {
    case Value::Kind::Unset:
    case Value::Kind::Null: return std::nullopt;
    case Value::Kind::Number: return value.ToNumber();
    case Value::Kind::Text: {
        // A text that is no number converts to NaN, which is refused here so that it can't pass
        // for the NaN by which `Real` marks an absent value.
        const double number = value.ToNumber();
        if (std::isnan(number))
            RaiseNot(key, "a number");
        return number;
    }
    default: RaiseNot(key, "a number");
    }
}

std::string Row::Text(std::string_view key) const
{
    const Value& value = _row[key];
    if (value.GetKind() == Value::Kind::List || value.GetKind() == Value::Kind::Record)
        RaiseNot(key, "a text");
    return value.ToText();
}

std::uint32_t Row::Unsigned(std::string_view key) const
{
    constexpr double LARGEST = std::numeric_limits<std::uint32_t>::max();
    const double number = Number(key).value_or(0);
    // The bounds are tested before the cast, since casting a double outside the target's range is
    // undefined. So 3.9 gives 3, -2 gives 0 and 5000000000 gives 4294967295.
    return number <= 0         ? 0
           : number >= LARGEST ? std::numeric_limits<std::uint32_t>::max()
                               : static_cast<std::uint32_t>(number);
}

double Row::Real(std::string_view key) const
{
    return Number(key).value_or(std::numeric_limits<double>::quiet_NaN());
}

bool Row::Flag(std::string_view key) const
{
    const Value& value = _row[key];
    switch (value.GetKind()) {
    case Value::Kind::Flag:
    case Value::Kind::Number:
    case Value::Kind::Text: return value.ToNumber() != 0;
    // Unset and null land here along with lists and records, so an absent key counts as true.
    default: return true;
    }
}

Platform::Date Row::Date(std::string_view key) const
{
    const Value& value = _row[key];
    if (value.GetKind() != Value::Kind::Text)
        throw Error("Could not convert: " + value.ToText() + " to Date.");
    return MySqlDateHelper::ConvertMySQLStringToDate(value.ToText());
}

std::optional<Platform::Date> Row::DateOrNone(std::string_view key) const
{
    // Tested first because `Date` raises for null as for any other value that is not a text.
    if (_row[key].IsNone())
        return std::nullopt;
    return Date(key);
}

namespace Reply {

bool Holds(const Value& reply, std::string_view key)
{
    const Value& block = reply[key];
    if (block.IsNone())
        return false;
    if (block.GetKind() != Value::Kind::List)
        throw Error(std::string(key) + " is not a list: " + Shown(block));
    return true;
}

const List& Rows(const Value& reply, std::string_view key)
{
    // Static, so that the reference returned for an absent block stays valid after the call.
    static const List NONE;
    return Holds(reply, key) ? reply[key].AsList() : NONE;
}

Row FirstRow(const Value& reply, std::string_view key)
{
    // An absent block and an empty one both come back as none, so both raise the same error.
    std::optional<Row> row = OptionalFirstRow(reply, key);
    if (!row)
        throw Error(std::string(key) + " has no row.");
    return *std::move(row);
}

Row FirstRowOf(const Value& block, std::string_view name)
{
    if (block.GetKind() != Value::Kind::List)
        throw Error(std::string(name) + " is not a list: " + Shown(block));
    if (block.AsList().empty())
        throw Error(std::string(name) + " has no row.");
    return Row(block[0]);
}

std::optional<Row> OptionalFirstRow(const Value& reply, std::string_view key)
{
    const List& rows = Rows(reply, key);
    if (rows.empty())
        return std::nullopt;
    return Row(rows.front());
}

} // namespace Reply
} // namespace BosswickCom

#pragma once

#include "game/Namespace.h"
#include "platform/Data/Date.h"
#include "platform/Data/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BosswickCom {

/// One row of a reply list, read by the game's rules. A number may come as a JSON number or as a text that holds
/// one. A value of the wrong kind raises an error that names the key, so that a bad reply is refused whole.
class Row
{
public:
    /// Raises unless the value is a record.
    explicit Row(const Value& value);

    /// A number's decimal text; empty when missing or null.
    std::string Text(std::string_view key) const;
    /// A fraction is cut; below 0 gives 0 and above the largest the largest. Missing, null or empty gives 0.
    std::uint32_t Unsigned(std::string_view key) const;
    /// Missing or null gives NaN.
    double Real(std::string_view key) const;
    /// False only for a value equal to 0: the number, a text such as "0", the empty text or false. Missing is true.
    bool Flag(std::string_view key) const;
    /// "2026-05-07 13:45:10", read as local time; raises "Could not convert: ..." for anything else.
    Platform::Date Date(std::string_view key) const;
    /// None when missing or null.
    std::optional<Platform::Date> DateOrNone(std::string_view key) const;

    const Value& operator[](std::string_view key) const { return _row[key]; }

private:
    [[noreturn]] void RaiseNot(std::string_view key, std::string_view wanted) const;
    /// Unset for a missing or null value; raises for one that is not a number.
    std::optional<double> Number(std::string_view key) const;

    Value _row; ///< A record, which a copy shares.
};

/// The blocks of a reply: lists under known keys.
namespace Reply {

/// Whether the reply carries the block: a list, an empty one too. Missing or null does not; any other value raises.
bool Holds(const Value& reply, std::string_view key);
/// The block's rows, which live as long as the reply; none when the reply does not carry it.
const List& Rows(const Value& reply, std::string_view key);
/// Row 0 of the block; raises when there is none.
Row FirstRow(const Value& reply, std::string_view key);
/// Row 0 of a block that stands alone; raises when it is not a list or has no row.
Row FirstRowOf(const Value& block, std::string_view name);
/// Row 0 of the block, or none when the reply does not carry it or it is empty.
std::optional<Row> OptionalFirstRow(const Value& reply, std::string_view key);

} // namespace Reply

} // namespace BosswickCom

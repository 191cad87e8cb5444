#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace Tests {

/// How one top-level block of a good reply, a list of rows, can go wrong while the rest of the reply stays good.
enum class Spoiling
{
    Dropped, ///< The key is gone.
    Null,
    Text,   ///< The text "n/a" where the list was.
    Record, ///< The list's first row where the list was, as a server that sends one row alone writes it.
    /// Every value of every row is the text "n/a", so that the readers of any row meet it; a list without rows gets
    /// one that holds nothing else.
    Nonsense,
    UnknownCat, ///< Every key that names a cat names one that the cat catalogue lacks.
};

inline constexpr Spoiling ALL_SPOILINGS[] = {Spoiling::Dropped, Spoiling::Null,     Spoiling::Text,
                                             Spoiling::Record,  Spoiling::Nonsense, Spoiling::UnknownCat};

std::string_view NameOf(Spoiling spoiling);

/// Spoils that block of the reply; false, and the reply as it was, when that leaves the reply as it was: a block that
/// the reply lacks, or a cat in a block that names none.
bool SpoilBlock(nlohmann::json& reply, std::string_view block, Spoiling spoiling);

} // namespace Tests

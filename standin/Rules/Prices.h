#pragma once

#include "standin/Rules/Catalogues.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace StandIn {

/// A goldfish pack's price after its sale, in a currency with that many units to the dollar. Like the game's shop it
/// is just under a whole number.
inline double PackPrice(const Row& pack, double rate)
{
    constexpr double CENT = 0.01;
    const double dollars = pack.Real("price") - pack.Real("price") * (pack.Real("sale") / 100);
    return std::ceil(dollars * rate) - CENT;
}

/// With two decimals, such as "4.99".
inline std::string PriceText(double price)
{
    return fmt::format("{:.2f}", price);
}

/// The pack of that id, as text; null when there is none.
inline const Row* FindPack(std::string_view id)
{
    Id number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size())
        return nullptr;
    const auto& packs = Catalogue().packs.Rows();
    const auto pack = std::ranges::find(packs, number, &Row::GetId);
    return pack == packs.end() ? nullptr : &*pack;
}

} // namespace StandIn

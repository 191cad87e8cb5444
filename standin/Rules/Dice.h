#pragma once

#include "standin/Store/Account.h"

#include <functional>

namespace StandIn {

/// Draws from the server's random source, alike on every machine.
class Dice
{
public:
    explicit Dice(const std::function<std::uint64_t()>& source) : _source(source) {}

    /// Both ends can come up.
    Amount Roll(Amount least, Amount most) const
    {
        return least + static_cast<Amount>(_source() % static_cast<std::uint64_t>(most - least + 1));
    }

private:
    const std::function<std::uint64_t()>& _source;
};

} // namespace StandIn

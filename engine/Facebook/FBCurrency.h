#pragma once

#include "engine/Namespace.h"

#include <cstdint>
#include <string>

namespace TidbitEngine {

/// The currency in which the player pays, as the network reports it.
class FBCurrency
{
public:
    FBCurrency(std::uint32_t currencyOffset, double usdExchange, double usdExchangeInverse, std::string userCurrency)
        : _currency_offset(currencyOffset), _usd_exchange(usdExchange), _usd_exchange_inverse(usdExchangeInverse),
          _user_currency(std::move(userCurrency))
    {}

    /// How many sub-units make one unit.
    std::uint32_t Currency_Offset() const { return _currency_offset; }
    /// The worth of one unit in US dollars.
    double USD_Exchange() const { return _usd_exchange; }
    /// Units per US dollar.
    double USD_Exchange_Inverse() const { return _usd_exchange_inverse; }
    /// Such as "EUR".
    const std::string& User_Currency() const { return _user_currency; }

private:
    std::uint32_t _currency_offset;
    double _usd_exchange;
    double _usd_exchange_inverse;
    std::string _user_currency;
};

} // namespace TidbitEngine

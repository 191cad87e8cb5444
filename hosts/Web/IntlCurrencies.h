#pragma once

#include "platform/Host/Currencies.h"

namespace Hosts {

/// Writes amounts of money with the browser's Intl.NumberFormat.
class IntlCurrencies : public Platform::Currencies
{
public:
    std::optional<std::string> Symbol(const std::string& locale) override;
    std::string Format(const std::string& locale, double amount, const std::optional<std::string>& symbol) override;
};

} // namespace Hosts

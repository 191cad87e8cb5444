#pragma once

#include <optional>
#include <string>

namespace Platform {

/// Writes amounts of money in a locale's number format, with the symbol of its currency.
class CurrencyFormatter
{
public:
    /// Such as "en_US".
    explicit CurrencyFormatter(std::string locale) : _locale(std::move(locale)) {}

    /// False when the locale has no currency, and so no symbol that a player could trust.
    bool IsSymbolSafe() const;
    void SetSymbol(std::string symbol) { _symbol = std::move(symbol); }

    std::string Format(double amount) const;

private:
    std::string _locale;
    std::optional<std::string> _symbol;
};

} // namespace Platform

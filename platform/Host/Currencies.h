#pragma once

#include <optional>
#include <string>

namespace Platform {

/// Locales are written as in "en_US".
class Currencies
{
public:
    virtual ~Currencies() = default;

    /// The symbol of the locale's own currency; none when the locale has no currency.
    virtual std::optional<std::string> Symbol(const std::string& locale) = 0;

    /// An amount of money as the locale writes it, with the given symbol or else its own.
    virtual std::string Format(const std::string& locale, double amount, const std::optional<std::string>& symbol) = 0;
};

} // namespace Platform

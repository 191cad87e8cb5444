/*
 * Hands locales and amounts to the page's script and brings back its texts; a locale's symbol may
 * be missing.
 */
#include "hosts/Web/IntlCurrencies.h"

#include "hosts/Web/Browser.h"

extern "C"
{
    char* bosswick_currency_symbol(const char* locale);
    char* bosswick_currency_format(const char* locale, double amount, const char* symbol);
}

namespace Hosts {

std::optional<std::string> IntlCurrencies::Symbol(const std::string& locale)
{
    return Browser::Take(bosswick_currency_symbol(locale.c_str()));
}

std::string IntlCurrencies::Format(const std::string& locale, double amount, const std::optional<std::string>& symbol)
{
    // A missing symbol crosses as a null pointer, which keeps it distinct from an empty one.
    return Browser::TakeText(bosswick_currency_format(locale.c_str(), amount, symbol ? symbol->c_str() : nullptr));
}

} // namespace Hosts

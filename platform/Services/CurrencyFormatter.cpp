/*
 * Both methods ask the current host about the stored locale; Format passes an empty optional until
 * SetSymbol is called.
 */
#include "platform/Services/CurrencyFormatter.h"

#include "platform/Core/Run.h"
#include "platform/Host/Host.h"

namespace Platform {

bool CurrencyFormatter::IsSymbolSafe() const
{
    return CurrentHost().currencies.Symbol(_locale).has_value();
}

std::string CurrencyFormatter::Format(double amount) const
{
    return CurrentHost().currencies.Format(_locale, amount, _symbol);
}

} // namespace Platform

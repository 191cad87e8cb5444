/*
 * Finds a locale's currency symbol and formats amounts of money with ICU. Both methods build their
 * format through CurrencyFormat, which falls back to the root locale, and give their texts back as
 * UTF-8.
 */
#include "hosts/Native/IcuCurrencies.h"

#include "platform/Core/Error.h"

#include <unicode/decimfmt.h>
#include <unicode/ucurr.h>

#include <array>
#include <memory>

namespace Hosts {
namespace {

std::unique_ptr<icu::DecimalFormat> CurrencyFormat(const std::string& locale)
{
    // A locale that cannot be read gets the neutral format.
    for (const icu::Locale& tried : {icu::Locale(locale.c_str()), icu::Locale::getRoot()}) {
        // Fresh for each locale, since ICU functions do nothing when handed a status that has
        // already failed.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(tried, status));
        // A failed creation leaves null, which the cast passes on, so it moves to the next locale
        // just as a format of another type does.
        if (dynamic_cast<icu::DecimalFormat*>(format.get()))
            return std::unique_ptr<icu::DecimalFormat>(static_cast<icu::DecimalFormat*>(format.release()));
    }
    throw Platform::Error("This system has no currency formats.");
}

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

} // namespace

std::optional<std::string> IcuCurrencies::Symbol(const std::string& locale)
{
    // Room for the three letters of an ISO 4217 code and the closing null. XXX is that standard's
    // code for no currency.
    std::array<UChar, 4> code{};
    UErrorCode status = U_ZERO_ERROR;
    ucurr_forLocale(locale.c_str(), code.data(), static_cast<int32_t>(code.size()), &status);
    if (locale.empty() || U_FAILURE(status) || std::u16string_view(code.data()) == u"XXX")
        return std::nullopt;
    return ToUtf8(
        CurrencyFormat(locale)->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
}

std::string IcuCurrencies::Format(const std::string& locale, double amount, const std::optional<std::string>& symbol)
{
    const auto format = CurrencyFormat(locale);
    if (symbol) {
        // The format lends its symbols as const, so a copy is changed and set back. Only the
        // symbol differs then: en_US with "€" makes 1234.5 into "€1,234.50".
        icu::DecimalFormatSymbols symbols = *format->getDecimalFormatSymbols();
        symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, icu::UnicodeString::fromUTF8(*symbol));
        format->setDecimalFormatSymbols(symbols);
    }
    icu::UnicodeString text;
    return ToUtf8(format->format(amount, text));
}

} // namespace Hosts

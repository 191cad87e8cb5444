/*
 * Keeps each sale of the pay dialog as JSON under its payment id, which is the only way to look it
 * up again.
 */
#include "standin/Store/WebSales.h"

#include <nlohmann/json.hpp>

namespace StandIn {

// These names are the file's format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WebSale, paymentId, user, pack, amount, currency)

void WebSales::MakeTable(Database& database)
{
    database.Run("CREATE TABLE IF NOT EXISTS web_sales (payment_id TEXT PRIMARY KEY, state TEXT NOT NULL)");
}

void WebSales::Add(const WebSale& sale)
{
    // A plain insert: a payment id that is already stored breaks the primary key instead of
    // replacing the earlier sale.
    _database.Run("INSERT INTO web_sales VALUES (?, ?)", {sale.paymentId, nlohmann::json(sale).dump()});
}

std::optional<WebSale> WebSales::Find(const std::string& paymentId)
{
    const auto rows = _database.Run("SELECT state FROM web_sales WHERE payment_id = ?", {paymentId});
    return rows.empty() ? std::nullopt : std::optional(nlohmann::json::parse(rows.front()).get<WebSale>());
}

} // namespace StandIn

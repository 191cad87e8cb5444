/*
 * Keeps each purchase as JSON beside the columns that the queries filter on: token, user, item and
 * an owned flag. Add stores a purchase as owned, and Consume clears the flag but leaves the row,
 * so Find still knows the token afterwards while Owned passes over it.
 */
#include "standin/Store/StorePurchases.h"

#include <nlohmann/json.hpp>

namespace StandIn {

// These names are the file's format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StorePurchase, purchaseToken, orderId, user, itemId, purchaseTime,
                                                payload)

namespace {

StorePurchase Read(const std::string& state)
{
    return nlohmann::json::parse(state).get<StorePurchase>();
}

} // namespace

void StorePurchases::MakeTable(Database& database)
{
    database.Run("CREATE TABLE IF NOT EXISTS store_purchases (token TEXT PRIMARY KEY, user TEXT NOT NULL,"
                 " item TEXT NOT NULL, owned INTEGER NOT NULL, state TEXT NOT NULL)");
}

void StorePurchases::Add(const StorePurchase& purchase)
{
    // The 1 marks it as owned. A token that is already stored breaks the primary key, so callers
    // look it up with Find first if it may be a repeat.
    _database.Run("INSERT INTO store_purchases VALUES (?, ?, ?, 1, ?)",
                  {purchase.purchaseToken, purchase.user, purchase.itemId, nlohmann::json(purchase).dump()});
}

std::optional<StorePurchase> StorePurchases::Find(const std::string& purchaseToken)
{
    const auto rows = _database.Run("SELECT state FROM store_purchases WHERE token = ?", {purchaseToken});
    return rows.empty() ? std::nullopt : std::optional(Read(rows.front()));
}

std::vector<StorePurchase> StorePurchases::Owned(const std::string& user)
{
    std::vector<StorePurchase> owned;
    // No row is deleted here, so rowid follows the order of the inserts.
    for (const std::string& state :
         _database.Run("SELECT state FROM store_purchases WHERE user = ? AND owned ORDER BY rowid", {user}))
        owned.push_back(Read(state));
    return owned;
}

bool StorePurchases::Consume(const std::string& user, const std::string& itemId)
{
    // The flag is tested and cleared in one statement, so a second call for the same purchase
    // matches nothing and returns false. If the user owns several of the item, one call consumes
    // them all.
    return !_database
                .Run("UPDATE store_purchases SET owned = 0 WHERE user = ? AND item = ? AND owned RETURNING token",
                     {user, itemId})
                .empty();
}

} // namespace StandIn

#pragma once

#include "standin/Calendar.h"
#include "standin/Store/Database.h"

#include <optional>
#include <vector>

namespace StandIn {

/// A product bought in the app store.
struct StorePurchase
{
    std::string purchaseToken;
    std::string orderId;
    std::string user;
    std::string itemId;
    std::int64_t purchaseTime = 0; ///< In milliseconds since 1970.
    std::string payload;
};

/// Every sale of the app store. A purchase is owned until it is consumed, and known for good.
class StorePurchases
{
public:
    static void MakeTable(Database& database);

    explicit StorePurchases(Database& database) : _database(database) {}

    void Add(const StorePurchase& purchase);
    std::optional<StorePurchase> Find(const std::string& purchaseToken);
    /// In the order in which they were bought.
    std::vector<StorePurchase> Owned(const std::string& user);
    /// False when the user does not own it.
    bool Consume(const std::string& user, const std::string& itemId);

private:
    Database& _database;
};

} // namespace StandIn

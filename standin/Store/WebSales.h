#pragma once

#include "standin/Store/Database.h"

#include <optional>

namespace StandIn {

/// A goldfish pack sold through the social network's pay dialog.
struct WebSale
{
    std::string paymentId;
    std::string user;
    std::string pack;
    double amount = 0;
    std::string currency;
};

/// Every sale of the pay dialog, so that the game server can check a payment that it is told of.
class WebSales
{
public:
    static void MakeTable(Database& database);

    explicit WebSales(Database& database) : _database(database) {}

    void Add(const WebSale& sale);
    std::optional<WebSale> Find(const std::string& paymentId);

private:
    Database& _database;
};

} // namespace StandIn

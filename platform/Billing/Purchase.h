#pragma once

#include "platform/Data/Value.h"

namespace Platform::Billing {

/// A product that the player has bought, as the store words it.
struct Purchase
{
    std::string orderId;
    std::string itemId;
    std::string itemType;
    std::string purchaseTime;
    std::string purchaseToken;
    std::string signature;
    std::string jsonData; ///< The purchase as a JSON text, with its `purchaseState`.

    static Purchase From(const Value& row);
};

/// A product that the store sells.
struct Product
{
    std::string productId;
    std::string title;
    std::string price;

    static Product From(const Value& row);
};

} // namespace Platform::Billing

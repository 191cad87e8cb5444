/*
 * Copies fields of a store's record by key into plain structs of text, converting each with ToText
 * and checking nothing itself.
 */
#include "platform/Billing/Purchase.h"

namespace Platform::Billing {

Purchase Purchase::From(const Value& row)
{
    const auto text = [&](std::string_view key) { return row[key].ToText(); };
    return {text("orderId"),       text("itemId"),    text("itemType"), text("purchaseTime"),
            text("purchaseToken"), text("signature"), text("jsonData")};
}

Product Product::From(const Value& row)
{
    return {row["productId"].ToText(), row["title"].ToText(), row["price"].ToText()};
}

} // namespace Platform::Billing

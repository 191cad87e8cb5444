#pragma once

#include "platform/Billing/Purchase.h"
#include "platform/Core/Event.h"

namespace Platform::Billing {

namespace BillingEvents {

constexpr std::string_view READY = "billingReady";
constexpr std::string_view NOT_SUPPORTED = "billingNotSupported";
constexpr std::string_view INVENTORY_LOADED = "inventoryLoaded";
constexpr std::string_view INVENTORY_FAILED = "inventoryFailed";
constexpr std::string_view DETAILS_LOADED = "detailsLoaded";
constexpr std::string_view DETAILS_FAILED = "detailsFailed";
constexpr std::string_view PURCHASE_SUCCEEDED = "purchaseSucceeded";
constexpr std::string_view PURCHASE_FAILED = "purchaseFailed";
constexpr std::string_view CONSUME_SUCCEEDED = "consumeSucceeded";
constexpr std::string_view CONSUME_FAILED = "consumeFailed";

} // namespace BillingEvents

enum class FailureCode
{
    None,
    UserCancelled,
    InProgress, ///< Another purchase is being made.
    Error,
};

/// The store's answer to one request, which carries the number that the request was given.
struct BillingEvent : Event
{
    BillingEvent(std::string_view type, int request) : Event(type), request(request) {}

    int request;
    std::vector<Purchase> purchases;
    std::vector<Product> products;
    FailureCode code = FailureCode::None;
    std::string text; ///< Why it failed.
};

} // namespace Platform::Billing

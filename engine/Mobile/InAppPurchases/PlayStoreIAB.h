#pragma once

#include "engine/Namespace.h"
#include "platform/Billing/BillingService.h"

#include <map>

namespace TidbitEngine {

using Billing::Product;
using Billing::Purchase;

/// The app store for the goldfish shop on a mobile device. Each answer reaches only the operation that asked for
/// it; a wrapper that has been let go hears none. A purchase that the player cancels, or that meets another one in
/// progress, calls nothing back.
class PlayStoreIAB : public Object
{
public:
    PlayStoreIAB();

    /// Starts the store with its key, unless it runs already.
    static void Initialize(const std::string& publicKey);

    /// Replaces `OwnedItems` with what the player owns, and consumes each when asked.
    void LoadInventory(Callback<> success = nullptr, Callback<const std::string&> failure = nullptr,
                       bool consume = false);
    void LoadItemsInfo(const std::vector<std::string>& productIds);
    /// The success callback gets the purchase, after its consumption has been asked for when `consume` is set.
    void PurchaseItem(const std::string& productId, Callback<const Purchase&> success = nullptr,
                      Callback<const std::string&> failure = nullptr, bool consume = true,
                      const std::string& payload = "");
    /// Only where the store sells subscriptions; elsewhere nothing happens.
    void PurchaseSubscription(const std::string& productId, Callback<const Purchase&> success = nullptr,
                              Callback<const std::string&> failure = nullptr, bool consume = false);
    void ConsumeItem(const std::string& productId);
    void TestPurchaseItem(Callback<const Purchase&> success = nullptr, bool consume = true);
    void TestPurchaseItemFail(Callback<const std::string&> failure = nullptr);

    const std::vector<Purchase>& OwnedItems() const { return _ownedItems; }
    const std::vector<Product>& PlayStoreItems() const { return _playStoreItems; }

private:
    /// What one request is waiting for.
    struct Operation
    {
        Callback<> loaded;
        Callback<const Purchase&> bought;
        Callback<const std::string&> failed;
        bool consume = false;
    };

    void Listen(std::string_view type, void (PlayStoreIAB::*handler)(const Billing::BillingEvent&, Operation&));
    void On_Answer(Event& event);
    void On_Inventory(const Billing::BillingEvent& event, Operation& operation);
    void On_Details(const Billing::BillingEvent& event, Operation& operation);
    void On_Purchase(const Billing::BillingEvent& event, Operation& operation);
    void On_Failure(const Billing::BillingEvent& event, Operation& operation);
    void On_Consumed(const Billing::BillingEvent& event, Operation& operation);

    std::vector<Purchase> _ownedItems;
    std::vector<Product> _playStoreItems;
    std::map<int, Operation> _operations;
    std::map<std::string, void (PlayStoreIAB::*)(const Billing::BillingEvent&, Operation&), std::less<>> _handlers;
};

} // namespace TidbitEngine

/*
 * Matches the store's later answers to the requests that asked for them. Each request files its
 * callbacks in _operations under the number that the store returns. On_Answer finds the entry by
 * that number, removes it and passes it to the handler for the event's type. Answers without an
 * entry are dropped, among them those to the inventory refreshes that this code asks for directly.
 */
#include "engine/Mobile/InAppPurchases/PlayStoreIAB.h"

namespace TidbitEngine {
namespace {

using namespace Billing;

BillingService& Store()
{
    return BillingService::Current();
}

} // namespace

PlayStoreIAB::PlayStoreIAB()
{
    Listen(BillingEvents::INVENTORY_LOADED, &PlayStoreIAB::On_Inventory);
    Listen(BillingEvents::INVENTORY_FAILED, &PlayStoreIAB::On_Failure);
    Listen(BillingEvents::DETAILS_LOADED, &PlayStoreIAB::On_Details);
    Listen(BillingEvents::DETAILS_FAILED, &PlayStoreIAB::On_Failure);
    Listen(BillingEvents::PURCHASE_SUCCEEDED, &PlayStoreIAB::On_Purchase);
    Listen(BillingEvents::PURCHASE_FAILED, &PlayStoreIAB::On_Failure);
    Listen(BillingEvents::CONSUME_SUCCEEDED, &PlayStoreIAB::On_Consumed);
    Listen(BillingEvents::CONSUME_FAILED, &PlayStoreIAB::On_Consumed);
}

void PlayStoreIAB::Initialize(const std::string& publicKey)
{
    // While the store runs, the key of a further call is ignored.
    if (!Store().IsRunning())
        Store().Start(publicKey);
}

void PlayStoreIAB::Listen(std::string_view type,
                          void (PlayStoreIAB::*handler)(const Billing::BillingEvent&, Operation&))
{
    // Filed before the listener is added, so On_Answer finds a handler for each type that it
    // hears.
    _handlers.emplace(type, handler);
    // Held weakly: a wrapper that has been let go hears nothing.
    Store().AddListener(type, {this, &PlayStoreIAB::On_Answer});
}

void PlayStoreIAB::On_Answer(Event& event)
{
    const auto& answer = event.As<BillingEvent>();
    const auto operation = _operations.find(answer.request);
    if (operation == _operations.end())
        return;
    // Taken out before the handler runs, because handlers and callbacks may file new operations.
    // The entry is thus used at most once, and the handler works on a local that outlives the
    // call.
    Operation waiting = std::move(operation->second);
    _operations.erase(operation);
    (this->*_handlers.at(answer.Type()))(answer, waiting);
}

void PlayStoreIAB::LoadInventory(Callback<> success, Callback<const std::string&> failure, bool consume)
{
    // The number is known only when the store's call returns, so the answer has to come after
    // that; an earlier one would find no entry.
    _operations[Store().LoadInventory()] = {
        .loaded = std::move(success), .failed = std::move(failure), .consume = consume};
}

void PlayStoreIAB::On_Inventory(const BillingEvent& event, Operation& operation)
{
    // The list then holds this answer alone. Items sent for consumption stay in it until this
    // wrapper's next LoadInventory is answered.
    _ownedItems.clear();
    for (const Purchase& purchase : event.purchases) {
        _ownedItems.push_back(purchase);
        if (operation.consume)
            ConsumeItem(purchase.itemId);
    }
    operation.loaded();
}

void PlayStoreIAB::LoadItemsInfo(const std::vector<std::string>& productIds)
{
    // The entry carries no callbacks but is still needed: without it On_Answer would drop the
    // product details.
    _operations[Store().LoadDetails(productIds)] = {};
}

void PlayStoreIAB::On_Details(const BillingEvent& event, Operation& operation)
{
    _playStoreItems = event.products;
    operation.loaded();
}

void PlayStoreIAB::PurchaseItem(const std::string& productId, Callback<const Purchase&> success,
                                Callback<const std::string&> failure, bool consume, const std::string& payload)
{
    _operations[Store().Buy(productId, payload)] = {
        .bought = std::move(success), .failed = std::move(failure), .consume = consume};
}

void PlayStoreIAB::PurchaseSubscription(const std::string& productId, Callback<const Purchase&> success,
                                        Callback<const std::string&> failure, bool consume)
{
    // Goes on as an ordinary purchase, so its answer is handled like that of an item.
    if (Store().AreSubscriptionsSupported())
        PurchaseItem(productId, std::move(success), std::move(failure), consume);
}

void PlayStoreIAB::On_Purchase(const BillingEvent& event, Operation& operation)
{
    // A success that lists no purchase is handled as a failure, since there is no first element to
    // read.
    if (event.purchases.empty())
        return On_Failure(BillingEvent(BillingEvents::PURCHASE_FAILED, event.request), operation);
    const Purchase& bought = event.purchases.front();
    // The store's own list is brought up to date; this wrapper's changes only with its own inventory requests.
    Store().LoadInventory();
    if (operation.consume)
        ConsumeItem(bought.itemId);
    operation.bought(bought);
}

void PlayStoreIAB::On_Failure(const BillingEvent& event, Operation& operation)
{
    // The entry has already left _operations, so the callbacks of a cancelled request are
    // discarded, not kept for a later answer.
    if (event.code == FailureCode::UserCancelled || event.code == FailureCode::InProgress)
        return;
    operation.failed(event.text);
}

void PlayStoreIAB::ConsumeItem(const std::string& productId)
{
    _operations[Store().Consume(productId)] = {};
}

void PlayStoreIAB::On_Consumed(const BillingEvent& event, Operation&)
{
    // Only a success changes what the player owns, so only then is the store's list loaded again.
    // A failed consumption ends here without a report.
    if (event.Type() == BillingEvents::CONSUME_SUCCEEDED)
        Store().LoadInventory();
}

void PlayStoreIAB::TestPurchaseItem(Callback<const Purchase&> success, bool consume)
{
    // Filed like a real purchase, but the caller cannot pass a failure callback.
    _operations[Store().TestBuy()] = {.bought = std::move(success), .consume = consume};
}

void PlayStoreIAB::TestPurchaseItemFail(Callback<const std::string&> failure)
{
    _operations[Store().TestBuyFail()] = {.failed = std::move(failure)};
}

} // namespace TidbitEngine

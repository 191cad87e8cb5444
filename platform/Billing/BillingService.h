#pragma once

#include "platform/Billing/BillingEvent.h"
#include "platform/Billing/PurchaseDialog.h"
#include "platform/Core/EventDispatcher.h"

#include <functional>

namespace Platform::Billing {

/// The app store of a mobile device. Each request answers once, later, with a `BillingEvent` that carries the number
/// that the request returned. The store knows the player by their sign-in to the social network, and keeps what
/// they own until it is consumed.
class BillingService : public EventDispatcher
{
public:
    static BillingService& Current();

    /// Only the mobile run mode has a store.
    static bool IsSupported();
    bool IsRunning() const { return _isRunning; }

    /// Sends `READY`, or `NOT_SUPPORTED` where there is no store. Raises an error for a key that is not the base64
    /// text of an RSA public key.
    void Start(const std::string& publicKey);
    /// Closes an open purchase dialog, as if the player had cancelled it.
    void Stop();

    int LoadInventory();
    int LoadDetails(const std::vector<std::string>& productIds);
    /// Shows the store's purchase dialog. While one is open, another purchase fails as `InProgress`.
    int Buy(const std::string& productId, const std::string& payload = "");
    bool AreSubscriptionsSupported() const { return false; }
    int Consume(const std::string& productId);

    /// As though the player had bought, or cancelled; nothing is owned or asked of the store.
    int TestBuy();
    int TestBuyFail();

private:
    /// A request that is on its way, and how its failure is answered.
    struct StoreRequest
    {
        int number;
        std::string_view failureType;
        std::string failurePrefix;
    };

    int Next() { return ++_requests; }
    /// Sends the event from the loop, so that no answer comes before its request's number is known.
    void Answer(BillingEvent event);
    void Fail(std::string_view type, int request, FailureCode code, const std::string& text);
    bool CanAsk(const StoreRequest& request);
    /// Asks the store as the player who is signed in, and hands on a reply; a failure is answered at once.
    void Ask(const std::string& method, std::string_view path, Record fields, const StoreRequest& request,
             std::function<void(const Value&)> onReply);
    void ShowDialog(const StoreRequest& request, const Product& product, const std::string& payload);
    void EndDialog();

    bool _isRunning = false;
    int _requests = 0;
    Weak<PurchaseDialog> _dialog;
    int _dialogRequest = 0;
    Callback<> _cancelDialog;
};

} // namespace Platform::Billing

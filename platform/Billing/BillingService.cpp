#include "platform/Billing/BillingService.h"

#include "platform/Core/Application.h"
#include "platform/Core/Run.h"
#include "platform/Data/Texts.h"
#include "platform/Display/Stage.h"
#include "platform/Net/Url.h"
#include "platform/Social/NativeSocial.h"

#include <algorithm>

namespace Platform::Billing {
namespace {

/// The base64 text of a DER sequence, as an RSA public key is written.
bool IsPublicKey(const std::string& key)
{
    constexpr std::size_t SHORTEST = 200;
    const auto isBase64 = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; };
    const std::string_view body = std::string_view(key).substr(0, key.find_last_not_of('=') + 1);
    return key.size() >= SHORTEST && key.size() % 4 == 0 && key.starts_with("MI") &&
           std::all_of(body.begin(), body.end(), isBase64);
}

std::vector<Purchase> PurchasesOf(const Value& list)
{
    std::vector<Purchase> purchases;
    for (const Value& row : list.AsList())
        purchases.push_back(Purchase::From(row));
    return purchases;
}

} // namespace

BillingService& BillingService::Current()
{
    return PerRun<BillingService>();
}

bool BillingService::IsSupported()
{
    return Application::Current().IsMobile();
}

void BillingService::Start(const std::string& publicKey)
{
    if (!IsPublicKey(publicKey))
        throw Error("The store's key is not the base64 text of a public key.");
    _isRunning = IsSupported();
    Answer(BillingEvent(_isRunning ? BillingEvents::READY : BillingEvents::NOT_SUPPORTED, Next()));
}

void BillingService::Stop()
{
    _isRunning = false;
    std::exchange(_cancelDialog, nullptr)();
}

bool BillingService::CanAsk(std::string_view failureType, int request)
{
    if (!_isRunning)
        Fail(failureType, request, FailureCode::Error, "The store has not been started.");
    else if (!Social::NativeSocial::Current().CurrentSignIn())
        Fail(failureType, request, FailureCode::Error, "Nobody is signed in to the store.");
    else
        return true;
    return false;
}

int BillingService::LoadInventory()
{
    const int request = Next();
    if (!CanAsk(BillingEvents::INVENTORY_FAILED, request))
        return request;
    const Record query{{"access_token", Social::NativeSocial::Current().CurrentSignIn()->accessToken}};
    Social::Fetch(Url::Request(Social::NetworkAddress("/store/purchases"), query),
                  {this, [this, request](const Value& reply, const Value& failure) {
                       if (Social::FieldOf(reply, "purchases").GetKind() != Value::Kind::List)
                           return Fail(BillingEvents::INVENTORY_FAILED, request, FailureCode::Error,
                                       Social::ReasonOf(failure));
                       BillingEvent loaded(BillingEvents::INVENTORY_LOADED, request);
                       loaded.purchases = PurchasesOf(reply["purchases"]);
                       Answer(std::move(loaded));
                   }});
    return request;
}

int BillingService::LoadDetails(const std::vector<std::string>& productIds)
{
    const int request = Next();
    if (!CanAsk(BillingEvents::DETAILS_FAILED, request))
        return request;
    const Record query{{"ids", Join(productIds, ',')},
                       {"access_token", Social::NativeSocial::Current().CurrentSignIn()->accessToken}};
    Social::Fetch(Url::Request(Social::NetworkAddress("/store/products"), query),
                  {this, [this, request](const Value& reply, const Value& failure) {
                       if (Social::FieldOf(reply, "products").GetKind() != Value::Kind::List)
                           return Fail(BillingEvents::DETAILS_FAILED, request, FailureCode::Error,
                                       Social::ReasonOf(failure));
                       BillingEvent loaded(BillingEvents::DETAILS_LOADED, request);
                       for (const Value& row : reply["products"].AsList())
                           loaded.products.push_back(Product::From(row));
                       Answer(std::move(loaded));
                   }});
    return request;
}

int BillingService::Buy(const std::string& productId, const std::string& payload)
{
    const int request = Next();
    if (!CanAsk(BillingEvents::PURCHASE_FAILED, request))
        return request;
    if (_dialog) {
        Fail(BillingEvents::PURCHASE_FAILED, request, FailureCode::InProgress, "Another purchase is in progress.");
        return request;
    }
    const Record query{{"ids", productId},
                       {"access_token", Social::NativeSocial::Current().CurrentSignIn()->accessToken}};
    Social::Fetch(Url::Request(Social::NetworkAddress("/store/products"), query),
                  {this, [this, request, productId, payload](const Value& reply, const Value& failure) {
                       const Value& product = Social::FieldOf(reply, "products").GetKind() == Value::Kind::List
                                                  ? reply["products"][0]
                                                  : Value();
                       if (product.IsNone()) {
                           const std::string reason = Social::ReasonOf(failure);
                           return Fail(BillingEvents::PURCHASE_FAILED, request, FailureCode::Error,
                                       reason.empty() ? "The store does not sell " + productId + "." : reason);
                       }
                       ShowDialog(request, Product::From(product), payload);
                   }});
    return request;
}

void BillingService::ShowDialog(int request, const Product& product, const std::string& payload)
{
    if (_dialog)
        return Fail(BillingEvents::PURCHASE_FAILED, request, FailureCode::InProgress,
                    "Another purchase is in progress.");

    _cancelDialog = {this, [this, request] {
                         EndDialog();
                         Fail(BillingEvents::PURCHASE_FAILED, request, FailureCode::UserCancelled,
                              "The player cancelled the purchase.");
                     }};
    const auto buy = [this, request, product, payload] {
        if (!_dialog)
            return;
        _dialog->SetWaiting(true);
        const auto signIn = Social::NativeSocial::Current().CurrentSignIn();
        const Record form{{"item_id", product.productId},
                          {"item_type", "inapp"},
                          {"payload", payload.empty() ? Value() : Value(payload)},
                          {"access_token", signIn ? signIn->accessToken : ""}};
        Social::Fetch(Url::Request(Social::NetworkAddress("/store/purchases"), form, "POST"),
                      {this, [this, request](const Value& reply, const Value& failure) {
                           EndDialog();
                           if (Social::FieldOf(reply, "purchaseToken").IsNone())
                               return Fail(BillingEvents::PURCHASE_FAILED, request, FailureCode::Error,
                                           "The store refused the purchase: " + Social::ReasonOf(failure));
                           BillingEvent bought(BillingEvents::PURCHASE_SUCCEEDED, request);
                           bought.purchases = {Purchase::From(reply)};
                           Answer(std::move(bought));
                       }});
    };
    auto dialog = New<PurchaseDialog>(product, Callback<>{this, buy}, Callback<>{this, [this] { _cancelDialog(); }});
    _dialog = dialog.Get();
    Stage::Current().AddChild(dialog);
}

void BillingService::EndDialog()
{
    _cancelDialog = nullptr;
    if (auto* dialog = std::exchange(_dialog, nullptr).Get())
        dialog->RemoveFromParent();
}

int BillingService::Consume(const std::string& productId)
{
    const int request = Next();
    if (!CanAsk(BillingEvents::CONSUME_FAILED, request))
        return request;
    const Record form{{"item_id", productId},
                      {"access_token", Social::NativeSocial::Current().CurrentSignIn()->accessToken}};
    Social::Fetch(Url::Request(Social::NetworkAddress("/store/consume"), form, "POST"),
                  {this, [this, request](const Value& reply, const Value& failure) {
                       if (!Social::FieldOf(reply, "success").IsTrue())
                           return Fail(BillingEvents::CONSUME_FAILED, request, FailureCode::Error,
                                       Social::ReasonOf(failure));
                       Answer(BillingEvent(BillingEvents::CONSUME_SUCCEEDED, request));
                   }});
    return request;
}

int BillingService::TestBuy()
{
    const int request = Next();
    BillingEvent bought(BillingEvents::PURCHASE_SUCCEEDED, request);
    bought.purchases = {
        {.orderId = "test", .itemId = "test", .itemType = "inapp", .jsonData = R"({"purchaseState":0})"}};
    Answer(std::move(bought));
    return request;
}

int BillingService::TestBuyFail()
{
    const int request = Next();
    Fail(BillingEvents::PURCHASE_FAILED, request, FailureCode::UserCancelled, "The player cancelled the purchase.");
    return request;
}

void BillingService::Fail(std::string_view type, int request, FailureCode code, const std::string& text)
{
    BillingEvent failed(type, request);
    failed.code = code;
    failed.text = text;
    Answer(std::move(failed));
}

void BillingService::Answer(BillingEvent event)
{
    Run::Current().Post({this, [this, event = std::move(event)] {
                             BillingEvent sent = event;
                             Dispatch(sent);
                         }});
}

} // namespace Platform::Billing

/*
 * Turns store requests into web requests made as the signed-in player, and their replies into
 * events. A public method takes a number, lets CanAsk refuse, and passes Ask a handler that builds
 * the success event; failures go through Fail, and both end in Answer, which posts the event to
 * the run's loop. A purchase takes two requests under one number: the product is read first, then
 * confirming the dialog sends the order. The dialog, its request number and its cancel callback
 * are set together in ShowDialog and cleared together in EndDialog.
 */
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
    // Only the padding at the end is cut off: "AB==" leaves "AB", while an equals sign in the
    // middle stays and fails the test. The text is judged by its form and is not decoded.
    const std::string_view body = std::string_view(key).substr(0, key.find_last_not_of('=') + 1);
    return key.size() >= SHORTEST && key.size() % 4 == 0 && key.starts_with("MI") &&
           std::all_of(body.begin(), body.end(), isBase64);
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
    // Tested before anything changes, so a rejected key leaves the service as it was. No caller
    // receives the number taken below, so READY and NOT_SUPPORTED are told by their type.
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

// Posts the failure itself when it refuses, so the caller has only to return the number, under
// which the event follows.
bool BillingService::CanAsk(const StoreRequest& request)
{
    if (!_isRunning)
        Fail(request.failureType, request.number, FailureCode::Error, "The store has not been started.");
    else if (!Social::NativeSocial::Current().CurrentSignIn())
        Fail(request.failureType, request.number, FailureCode::Error, "Nobody is signed in to the store.");
    else
        return true;
    return false;
}

void BillingService::Ask(const std::string& method, std::string_view path, Record fields, const StoreRequest& request,
                         std::function<void(const Value&)> onReply)
{
    const auto& signIn = Social::NativeSocial::Current().CurrentSignIn();
    fields.Set("access_token", signIn ? signIn->accessToken : "");
    // The request is captured by value, because the caller's own is a local that is gone when the
    // reply comes.
    Social::Fetch(Url::Request(Social::NetworkAddress(path), fields, method),
                  {this, [this, request, onReply = std::move(onReply)](const Value& reply, const Value& failure) {
                       if (reply.GetKind() != Value::Kind::Record)
                           return Fail(request.failureType, request.number, FailureCode::Error,
                                       request.failurePrefix + Social::ReasonOf(failure));
                       // An Error from reading the reply becomes the request's failure event, so
                       // the caller still hears back. A handler should therefore post its success
                       // last, after all that can throw.
                       try {
                           onReply(reply);
                       } catch (const Error& error) {
                           Fail(request.failureType, request.number, FailureCode::Error,
                                std::string("The store's answer is not understood: ") + error.what());
                       }
                   }});
}

int BillingService::LoadInventory()
{
    const StoreRequest request{Next(), BillingEvents::INVENTORY_FAILED};
    if (!CanAsk(request))
        return request.number;
    Ask("GET", "/store/purchases", {}, request, [this, request](const Value& reply) {
        BillingEvent loaded(BillingEvents::INVENTORY_LOADED, request.number);
        for (const Value& row : reply["purchases"].AsList())
            loaded.purchases.push_back(Purchase::From(row));
        Answer(std::move(loaded));
    });
    return request.number;
}

int BillingService::LoadDetails(const std::vector<std::string>& productIds)
{
    const StoreRequest request{Next(), BillingEvents::DETAILS_FAILED};
    if (!CanAsk(request))
        return request.number;
    Ask("GET", "/store/products", {{"ids", Join(productIds, ',')}}, request, [this, request](const Value& reply) {
        BillingEvent loaded(BillingEvents::DETAILS_LOADED, request.number);
        for (const Value& row : reply["products"].AsList())
            loaded.products.push_back(Product::From(row));
        Answer(std::move(loaded));
    });
    return request.number;
}

int BillingService::Buy(const std::string& productId, const std::string& payload)
{
    const StoreRequest request{Next(), BillingEvents::PURCHASE_FAILED};
    if (!CanAsk(request))
        return request.number;
    if (_dialog) {
        Fail(request.failureType, request.number, FailureCode::InProgress, "Another purchase is in progress.");
        return request.number;
    }
    Ask("GET", "/store/products", {{"ids", productId}}, request,
        [this, request, productId, payload](const Value& reply) {
            // The dialog needs the product, so it is read before anything is shown; an id that the
            // store has no row for fails here.
            const Value& product = reply["products"][0];
            if (product.IsNone())
                return Fail(request.failureType, request.number, FailureCode::Error,
                            "The store does not sell " + productId + ".");
            ShowDialog(request, Product::From(product), payload);
        });
    return request.number;
}

void BillingService::ShowDialog(const StoreRequest& request, const Product& product, const std::string& payload)
{
    // Asked again because two purchases can pass the test in Buy while no dialog is open. If 5 and
    // 6 are both waiting and 5's product comes first, 6 fails here as InProgress; as
    // _dialogRequest is 5, Fail leaves 5's dialog open.
    if (_dialog)
        return Fail(request.failureType, request.number, FailureCode::InProgress, "Another purchase is in progress.");

    _cancelDialog = {this, [this, request] {
                         EndDialog();
                         Fail(request.failureType, request.number, FailureCode::UserCancelled,
                              "The player cancelled the purchase.");
                     }};
    const auto buy = [this, request, product, payload] {
        if (!_dialog)
            return;
        _dialog->SetWaiting(true);
        const Record form{{"item_id", product.productId},
                          {"item_type", "inapp"},
                          {"payload", payload.empty() ? Value() : Value(payload)}};
        // Keeps the number of the purchase, so a refusal is sent as its PURCHASE_FAILED and makes
        // Fail close the dialog. Only the prefix of the text differs.
        const StoreRequest purchase{request.number, request.failureType, "The store refused the purchase: "};
        Ask("POST", "/store/purchases", form, purchase, [this, request](const Value& reply) {
            EndDialog();
            BillingEvent bought(BillingEvents::PURCHASE_SUCCEEDED, request.number);
            bought.purchases = {Purchase::From(reply)};
            Answer(std::move(bought));
        });
    };
    auto dialog = New<PurchaseDialog>(product, Callback<>{this, buy}, Callback<>{this, [this] { _cancelDialog(); }});
    // A weak reference: the stage keeps the dialog alive once it is added, and the local one does
    // until then.
    _dialog = dialog.Get();
    _dialogRequest = request.number;
    Stage::Current().AddChild(dialog);
}

void BillingService::EndDialog()
{
    _cancelDialog = nullptr;
    // Zero matches no request, since Next counts from 1.
    _dialogRequest = 0;
    if (auto* dialog = std::exchange(_dialog, nullptr).Get())
        dialog->RemoveFromParent();
}

int BillingService::Consume(const std::string& productId)
{
    const StoreRequest request{Next(), BillingEvents::CONSUME_FAILED};
    if (!CanAsk(request))
        return request.number;
    Ask("POST", "/store/consume", {{"item_id", productId}}, request,
        [this, request](const Value&) { Answer(BillingEvent(BillingEvents::CONSUME_SUCCEEDED, request.number)); });
    return request.number;
}

int BillingService::TestBuy()
{
    // Skips CanAsk, so it answers without a started store or a sign-in, but through the same
    // posted event as a real purchase.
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
    // The dialog of a purchase goes with its answer, whatever that is.
    if (request == _dialogRequest)
        EndDialog();
    BillingEvent failed(type, request);
    failed.code = code;
    failed.text = text;
    Answer(std::move(failed));
}

void BillingService::Answer(BillingEvent event)
{
    Run::Current().Post({this, [this, event = std::move(event)] {
                             // The captured event is const inside the lambda, so a copy is made
                             // for Dispatch, whose listeners get one that can be changed.
                             BillingEvent sent = event;
                             Dispatch(sent);
                         }});
}

} // namespace Platform::Billing

/*
 * Lays out the goldfish packs as priced cards and takes a purchase from the click to the server's
 * reply. A mobile device buys through the Play Store, other devices through Facebook, and the
 * answer of either is sent to the server as a transaction. Both routes end in the same completion
 * step, which applies the reply and starts the rain. Play Store purchases are consumed only after
 * that, and those still owned are sent again when the inventory loads. Replies may arrive after
 * the panel has closed, so they hold it weakly.
 */
#include "game/Content/ShopContent.h"

#include "engine/Facebook/FBMethods.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/System/DeviceType.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Managers/ShopManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/WindowManager.h"
#include "platform/Billing/BillingService.h"
#include "platform/Core/Random.h"
#include "platform/Data/Date.h"
#include "platform/Data/Json.h"
#include "platform/Data/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace BosswickCom {
namespace {

constexpr std::uint32_t ROWS = 3;
constexpr std::uint32_t COLUMNS = 3;
constexpr std::uint32_t SPACING_X = 5;
constexpr std::uint32_t SPACING_Y = 0;
/// Where the middle line of the goldfish and their amount lies, below the room of the ribbon.
constexpr double AMOUNT_MIDDLE = 90;
constexpr double ICON_SIZE = 44;
constexpr double ICON_GAP = 6;
constexpr double MARGIN = 8;
constexpr double RAIN_Y = -200;
/// The height of a card when there are three rows, so that the last stays on the board.
constexpr double THREE_ROWS_CARD_HEIGHT = 140;
/// The symbol of a dollar price, and of any price whose locale has no symbol that a player could trust.
constexpr std::string_view DOLLAR = "$";

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

std::string PlayerLocale()
{
    const Ref<FBUser>& player = FBUserInfo::User();
    return player ? player->Locale() : "";
}

const std::optional<FBCurrency>& PlayerCurrency()
{
    // The function returns a reference, so the empty value must outlive the call; a local one
    // would leave it dangling.
    static const std::optional<FBCurrency> NONE;
    const Ref<FBUser>& player = FBUserInfo::User();
    return player ? player->Currency() : NONE;
}

/// The stamp and a chance number, without whitespace, then the pack and the rate: what the network reads back.
std::string RequestId(const std::string& packId, double exchangeRate)
{
    // The date's text may hold spaces. With those stripped, the two added below are the only
    // separators, provided that the pack's id and the rate have none, so the id splits into three
    // parts.
    std::string stamp = Date::Now().ToText() + NumberToText(Random::Next());
    std::erase_if(stamp, [](unsigned char c) { return std::isspace(c); });
    return stamp + " " + packId + " " + NumberToText(exchangeRate);
}

} // namespace

// The rate counts units of the player's currency to the dollar. It is read once, so the labels and
// the request ids of this panel agree on it.
ShopContent::ShopContent()
    : _formatter(PlayerLocale()), _exchangeRate(PlayerCurrency() ? PlayerCurrency()->USD_Exchange_Inverse() : 1)
{
    if (DeviceType::isMobile())
        StartMobileIAB();
    // A player whose currency the network did not tell pays dollars, at a rate of 1.
    if (!PlayerCurrency() || !_formatter.IsSymbolSafe())
        _formatter.SetSymbol(std::string(DOLLAR));
    // The cards format their prices while they are built, so the symbol must be settled before
    // this.
    SetupGallery();
}

void ShopContent::StartMobileIAB()
{
    // Without billing the store stays null, and PlayStoreBuyBtn_Clicked then ignores the click.
    if (!Billing::BillingService::IsSupported())
        return;
    _store = New<PlayStoreIAB>();
    _store->LoadInventory({this, &ShopContent::Inventory_Loaded}, {this, &ShopContent::Inventory_Failed});
}

void ShopContent::SetupGallery()
{
    Catalogue<ShopItem>& packs = ShopManager::Instance().ShopItems();
    // Sorts the manager's own list with the largest id first; the loop below walks it from the
    // end, so the cards run from the smallest id up.
    std::sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) { return a->ID() > b->ID(); });
    _gallery = New<ObjectGallery>(ROWS, COLUMNS, SPACING_X, SPACING_Y);
    // Six packs fill two rows of three and keep their full size; a seventh needs a third row, and
    // then all the cards shrink.
    const bool isThreeRows = packs.size() > std::size_t{ROWS - 1} * COLUMNS;
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack) {
        const Ref<Sprite> card = PackCard(**pack);
        // A card 200 high is scaled by 140 / 200 = 0.7. Its parts are already placed in unscaled
        // units, and shrink along with it.
        if (isThreeRows)
            card->SetScale(THREE_ROWS_CARD_HEIGHT / card->Height());
        _gallery->AddItem(std::to_string((*pack)->ID()), *card);
    }
    _gallery->CreateGallery();
    AddChild(*_gallery);
}

Ref<Sprite> ShopContent::PackCard(const ShopItem& pack)
{
    const Ref<Clip> card = Clip::Create("SquareFrameMD");
    // The size is taken while the card is still bare, so the ribbon and the other parts added
    // later cannot change the measures they are placed by.
    const double width = card->Bounds().width;
    const double height = card->Bounds().height;
    const std::string amount = NumberToText(pack.Amount());

    TextField& name = card->Child("nameFrame").Field("nameTF");
    SetLabel(name, Text(Strings::GOLDFISH_TEXT));
    // SetLabel has written the word with its format; the text is read back and the amount put in
    // front of it.
    name.SetText(amount + " " + name.Text());
    FitInBox(name);

    if (pack.MostPopular()) {
        const Ref<Clip> ribbon = card->AddChild(Clip::Create("Ribbon"));
        ribbon->SetWidth(width);
        ribbon->SetY(card->Child("nameFrame").Height());
        SetLabel(ribbon->Field("tf"), Text(Strings::POPULAR_TEXT));
        FitInBox(ribbon->Field("tf"));
    }

    const Ref<Clip> icon = card->AddChild(Clip::Create("GoldFish"));
    icon->SetSize(ICON_SIZE, ICON_SIZE);
    const Ref<TextField> count = card->AddChild(CardParts::Label(amount, Text(Strings::PRICE_FORMAT).Format()));
    // Centres the icon, the gap and the amount as one group. On a card 200 wide with an amount 50
    // wide, left is (200 - 44 - 6 - 50) / 2 = 50, so the icon spans 50 to 94 and the amount 100 to
    // 150.
    const double left = (width - ICON_SIZE - ICON_GAP - count->Width()) / 2;
    // Half the icon's height is taken off so that its middle lies on the line: 90 - 22 = 68.
    icon->SetPosition(left, AMOUNT_MIDDLE - ICON_SIZE / 2);
    count->SetPosition(left + ICON_SIZE + ICON_GAP, AMOUNT_MIDDLE - count->Height() / 2);

    if (pack.Sale() > 0) {
        const Ref<Clip> tag = card->AddChild(Clip::Create("SaleTag"));
        SetLabel(tag->Field("saleTF"), Text(Strings::SALE_TEXT).Plus("\n" + NumberToText(pack.Sale()) + "%"));
        tag->SetPosition(MARGIN, height - tag->Height() - MARGIN);
    }

    const Ref<Clip> buy = Clip::Create("FacebookBuyBtn");
    TextField& price = buy->Field("tf");
    SetLabel(price, Text(Strings::BUY_TEXT));
    // The label before this gives the field its format; the price then takes the place of its
    // words.
    price.SetText(PriceLabel(pack));
    FitInBox(price);
    buy->SetPosition((width - buy->Width()) / 2, height - buy->Height() - MARGIN);
    card->AddChild(buy);
    const Listener onClick = DeviceType::isMobile() ? Listener{this, &ShopContent::PlayStoreBuyBtn_Clicked}
                                                    : Listener{this, &ShopContent::FacebookBuyBtn_Clicked};
    // The pack's id goes with the wired button, and both click handlers read it back from the
    // event's target.
    CardParts::Wire(*card, *buy, onClick, std::to_string(pack.ID()));
    return card;
}

std::string ShopContent::PriceLabel(const ShopItem& pack) const
{
    // A price of 10 with a sale of 25 comes to 7.5 dollars. At a rate of 0.9 that is 6.75, rounded
    // up to 7 and shown as 6.99; at a rate of 2 it is exactly 15 and shows as 14.99. A free pack
    // would come to -0.01 and is held at 0.
    const double dollars = pack.Price() - pack.Price() * (pack.Sale() / 100.0);
    const double converted = dollars * _exchangeRate;
    // Just under the next whole amount, as shops price things.
    return _formatter.Format(std::max(std::ceil(converted) - 0.01, 0.0));
}

void ShopContent::FacebookBuyBtn_Clicked(Event& event)
{
    const std::string packId = event.CurrentTarget<SpriteAsButton>().ID();
    FBMethods::PayRequest(RequestId(packId, _exchangeRate), LinkNames::FACEBOOK_PAYMENT_OG,
                          FacebookPayment_Complete(packId));
}

Callback<const Value&> ShopContent::FacebookPayment_Complete(std::string packId)
{
    // The pack's id is copied and the panel held weakly, so a payment that is answered after the
    // shop has closed is still sent to the server.
    return Callback<const Value&>::Unowned([self = Weak<ShopContent>(this), packId](const Value& answer) {
        // An answer that is no record, or that has no status, ends here without a report and
        // before a loading window opens.
        if (answer.GetKind() != Value::Kind::Record || answer["status"].ToText().empty())
            return;
        // Declared outside the guarded step, so that the window can still be reached if the step
        // fails after opening it.
        Ref<LoadingWindow> loading;
        const bool sent = Guarded("Payment Error: ", [&] {
            loading = LoadingWindow::Open();
            const Record transaction{{"paymentId", answer["payment_id"]}, {"amount", answer["amount"]},
                                     {"currency", answer["currency"]},    {"status", answer["status"]},
                                     {"accountId", Account().ID()},       {"itemId", packId},
                                     {"requestId", answer["request_id"]}};
            DataBaseManager::Instance().UrlRequestJSON(LinkNames::INSERT_FACEBOOK_TRANSACTION, transaction,
                                                       PaymentTransaction_Complete(self, loading),
                                                       PaymentTransaction_Failed(loading));
        });
        // Once the request is out, its two callbacks close the window; this covers a failure
        // before that point.
        if (!sent && loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

void ShopContent::PlayStoreBuyBtn_Clicked(Event& event)
{
    if (!_store)
        return;
    // Kept until the server has answered for it, so that a purchase that does not reach the server is not lost.
    constexpr bool CONSUME = false;
    _store->PurchaseItem(event.CurrentTarget<SpriteAsButton>().ID(), {this, &ShopContent::PlayStorePayment_Complete},
                         {this, &ShopContent::MobilePayment_Failed}, CONSUME);
}

void ShopContent::PlayStorePayment_Complete(const Purchase& purchase)
{
    SendPlayStoreTransaction(purchase, LoadingWindow::Open());
}

void ShopContent::MobilePayment_Failed(const std::string& error)
{
    ReportError("MobilePayment_Failed Error: ", error);
}

void ShopContent::Inventory_Loaded()
{
    // Purchases that were never consumed come back here and take the same route as a fresh one.
    // They have no loading window, which is why the later steps test for one before closing it.
    for (const Purchase& purchase : _store->OwnedItems())
        SendPlayStoreTransaction(purchase, nullptr);
}

void ShopContent::Inventory_Failed(const std::string& error)
{
    ReportError("ShopContent.Inventory_Failed: ", error);
}

void ShopContent::SendPlayStoreTransaction(const Purchase& purchase, const Weak<LoadingWindow>& loading)
{
    // The store's JSON is parsed while the record is built, so this belongs inside the guard: data
    // that cannot be read counts as not sent, and the window is closed below.
    const bool sent = Guarded("Payment Error: ", [&] {
        const Record transaction{{"accountId", Account().ID()},
                                 {"orderId", purchase.orderId},
                                 {"itemId", purchase.itemId},
                                 {"itemType", purchase.itemType},
                                 {"purchaseState", Json::Parse(purchase.jsonData)["purchaseState"]},
                                 {"purchaseTime", purchase.purchaseTime},
                                 {"purchaseToken", purchase.purchaseToken},
                                 {"signature", purchase.signature},
                                 {"accountToken", Account().Token()}};
        DataBaseManager::Instance().UrlRequestJSON(LinkNames::PLAY_STORE_TRANSACTION, transaction,
                                                   PaymentTransaction_Complete(this, loading, _store, purchase.itemId),
                                                   PaymentTransaction_Failed(loading));
    });
    if (!sent && loading)
        WindowManager::Instance().RemoveWindow(*loading);
}

// The Play Store route hands over its store and the item to consume; the Facebook route leaves
// both out. The store is held strongly, so the item can be consumed even after RemoveAll has let
// go of it, while the shop and the loading window are held weakly.
JsonCallback ShopContent::PaymentTransaction_Complete(const Weak<ShopContent>& shop, const Weak<LoadingWindow>& loading,
                                                      Ref<PlayStoreIAB> store, std::string consumed)
{
    return JsonCallback::Unowned(
        [shop, loading, store = std::move(store), consumed = std::move(consumed)](const Value& reply) {
            // A block that cannot be read goes to the failure step, through the request layer, before anything
            // has changed.
            ReplyChanges changes(reply);
            changes.Stats().Rewards();
            AudioManager::Instance().playSoundFX(AudioConstants::BUY_GOLDFISH_FX);
            if (loading)
                WindowManager::Instance().RemoveWindow(*loading);
            // Applied before the item is consumed: if this step fails, the purchase stays in the
            // store and can be sent again.
            changes.Apply();
            // Only a reply that tells the goldfish now held shows that the server has the payment. The store keeps
            // any other, which is sent again when the shop next opens.
            if (store && Reply::Holds(reply, "AccountStats"))
                store->ConsumeItem(consumed);
            // The goldfish have been credited by now; only the rain needs the shop to be still
            // there.
            if (shop)
                shop->StartRain();
        });
}

// Consumes nothing, so a Play Store purchase whose transaction failed remains among the owned
// items for the next inventory.
FailureCallback ShopContent::PaymentTransaction_Failed(const Weak<LoadingWindow>& loading)
{
    return FailureCallback::Unowned([loading](const std::string& error) {
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
        ReportError("ShopContent.PaymentTransaction_Failed: ", Account().ID() + " " + error);
    });
}

void ShopContent::StartRain()
{
    // One rain at a time: a second payment starts the fall afresh.
    if (_rain)
        GoldfishRain_Complete();
    _rain = AddChild(New<GoldfishRain>(Callback<>{this, &ShopContent::GoldfishRain_Complete}));
    // The fall begins 200 above the panel's top edge.
    _rain->SetY(RAIN_Y);
}

void ShopContent::GoldfishRain_Complete()
{
    // Called by the rain when it ends, by StartRain and by RemoveAll, so there may be no rain left
    // to remove.
    if (!_rain)
        return;
    _rain->RemoveAll();
    _rain->RemoveFromParent();
    _rain = nullptr;
}

void ShopContent::RemoveAll()
{
    if (_gallery)
        _gallery->RemoveAll();
    // The rain is ended by its own step before the children go, so that its RemoveAll runs too;
    // RemoveChildren alone would only take it off the panel.
    GoldfishRain_Complete();
    // Gives up this panel's hold on the store; a transaction still on its way keeps its own.
    _store = nullptr;
    RemoveChildren();
}

} // namespace BosswickCom

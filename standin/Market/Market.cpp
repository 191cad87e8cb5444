/*
 * Answers the app store's requests from the purchases kept for the signed-in user. Buy records a
 * purchase under a fresh token, ListPurchases shows what the user owns in the same form as Buy's
 * answer, and Consume uses a product up. Buy makes all its checks before it draws from the dice or
 * adds anything, so a refused request leaves no purchase behind.
 */
#include "standin/Market/Market.h"

#include "standin/Rules/Prices.h"
#include "standin/Rules/Token.h"

namespace StandIn::Market {
namespace {

constexpr std::string_view IN_APP = "inapp";
constexpr int ORDER_DIGITS = 20;
// Purchase times are in milliseconds but the visit's clock is in seconds: 1,700,000,000 becomes
// 1,700,000,000,000, too much for 32 bits.
constexpr Time MS_PER_SECOND = 1000;

/// The store signs nothing: the game server asks it about the purchase token instead.
Json Shown(const StorePurchase& purchase)
{
    // The purchase is told twice: as fields of the answer, and as this object turned into text
    // under `jsonData`, which the client has to parse on its own. A change to one of the shared
    // fields belongs in both.
    const Json data{{"orderId", purchase.orderId},
                    {"productId", purchase.itemId},
                    {"purchaseTime", purchase.purchaseTime},
                    {"purchaseToken", purchase.purchaseToken},
                    {"purchaseState", 0},
                    {"developerPayload", purchase.payload}};
    return {{"orderId", purchase.orderId},
            {"itemId", purchase.itemId},
            {"itemType", IN_APP},
            {"purchaseTime", purchase.purchaseTime},
            {"purchaseToken", purchase.purchaseToken},
            {"signature", ""},
            {"jsonData", data.dump()}};
}

bool IsOwned(Visit& visit, const std::string& itemId)
{
    const std::vector<StorePurchase> owned = visit.store.GetStorePurchases().Owned(visit.signIn.user);
    return std::ranges::find(owned, itemId, &StorePurchase::itemId) != owned.end();
}

} // namespace

/// Unknown ids are left out.
Json ListProducts(Visit& visit)
{
    Json products = Json::array();
    // Items drops repeats and keeps the order, so the products come in the order asked for, each
    // once.
    for (const std::string& id : visit.query.Items("ids")) {
        if (const Row* pack = FindPack(id))
            products.push_back({{"productId", id},
                                {"title", std::to_string((*pack)["amount"]) + " goldfish"},
                                {"price", PriceText(PackPrice(*pack, 1))}});
    }
    return {{"products", products}};
}

Json ListPurchases(Visit& visit)
{
    Json purchases = Json::array();
    for (const StorePurchase& purchase : visit.store.GetStorePurchases().Owned(visit.signIn.user))
        purchases.push_back(Shown(purchase));
    return {{"purchases", purchases}};
}

Json Buy(Visit& visit)
{
    const std::string& itemId = visit.query.Word("item_id");
    Require(FindPack(itemId), Status::Unknown, "There is no such product.");
    Require(visit.query.Word("item_type") == IN_APP, Status::Malformed, "Only inapp products are sold.");
    // A user holds one of each product at a time, so a second purchase is refused while the first
    // is still owned.
    Require(!IsOwned(visit, itemId), Status::NotNow, "That product is owned already.");
    // The payload may be left out and is then empty, but one that is sent must pass Text, which
    // refuses an empty one.
    const StorePurchase purchase{
        .purchaseToken = NewToken(visit.dice),
        .orderId = NewNumber(visit.dice, ORDER_DIGITS),
        .user = visit.signIn.user,
        .itemId = itemId,
        .purchaseTime = visit.now * MS_PER_SECOND,
        .payload = visit.query.Has("payload") ? visit.query.Text("payload") : "",
    };
    visit.store.GetStorePurchases().Add(purchase);
    return Shown(purchase);
}

Json Consume(Visit& visit)
{
    // The condition does the work as well: the call uses the purchase up and tells whether there
    // was one. It must run just once for a request.
    Require(visit.store.GetStorePurchases().Consume(visit.signIn.user, visit.query.Word("item_id")), Status::Unknown,
            "That product is not owned.");
    return {{"success", true}};
}

} // namespace StandIn::Market

#include "standin/Rules/Prices.h"
#include "standin/Rules/Token.h"
#include "standin/Social/Handlers.h"
#include "standin/Social/People.h"

#include <sstream>

namespace StandIn::Social::Handlers {
namespace {

constexpr int ID_DIGITS = 16;

/// What the game asks the pay dialog for: "STAMP PACK RATE".
struct Order
{
    const Row& pack;
    double rate = 1;
};

Order ReadOrder(const std::string& requestId)
{
    constexpr double HIGHEST_RATE = 1e6;
    std::vector<std::string> fields;
    std::istringstream text(requestId);
    for (std::string field; std::getline(text, field, ' ');)
        fields.push_back(field);
    const bool isWhole = fields.size() == 3 && std::ranges::none_of(fields, &std::string::empty);
    const Row* pack = isWhole ? FindPack(fields[1]) : nullptr;
    Require(pack, Status::Malformed, "The request_id must be a stamp, a pack's id and a rate.");

    double rate = 0;
    const auto [end, error] = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), rate);
    Require(error == std::errc() && end == fields[2].data() + fields[2].size() && rate > 0 && rate <= HIGHEST_RATE,
            Status::Malformed, "The rate of the request_id must be a positive number.");
    return {*pack, rate};
}

} // namespace

/// The player picks nobody here: those named in `to` are asked, but for those excluded.
Json SendRequests(Visit& visit)
{
    visit.query.Text("message");
    const std::vector<std::string> excluded =
        visit.query.Has("excludeIds") ? visit.query.Items("excludeIds") : std::vector<std::string>();
    Json recipients = Json::array();
    for (const std::string& id : visit.query.Has("to") ? visit.query.Items("to") : std::vector<std::string>()) {
        Require(People::IsFriend(id), Status::Malformed, "Only the player's friends can be asked.");
        if (std::ranges::find(excluded, id) == excluded.end())
            recipients.push_back(id);
    }
    return {{"request", NewNumber(visit.dice, ID_DIGITS)}, {"to", recipients}};
}

Json PostToFeed(Visit& visit)
{
    return {{"post_id", visit.signIn.user + "_" + NewNumber(visit.dice, ID_DIGITS)}};
}

Json Notify(Visit& visit)
{
    visit.query.Text("template");
    const bool isKnown = visit.subject == "me" || visit.subject == visit.signIn.user || People::IsFriend(visit.subject);
    Require(isKnown, Status::Malformed, "Only the player and their friends can be notified.");
    return {{"success", true}};
}

/// What the pay dialog shows before the player pays: the pack and its price, and nothing is sold.
Json QuotePay(Visit& visit)
{
    Require(visit.query.Word("action") == "purchaseitem", Status::Malformed, "The action must be purchaseitem.");
    const Order order = ReadOrder(visit.query.Word("request_id"));
    return {{"product", std::to_string(order.pack["amount"]) + " goldfish"},
            {"amount", PriceText(PackPrice(order.pack, order.rate))},
            {"currency", People::Player().At("currency").at("user_currency")}};
}

/// The sale is kept, so that the game server can check the payment that the game tells it of.
Json Pay(Visit& visit)
{
    Require(visit.query.Word("action") == "purchaseitem", Status::Malformed, "The action must be purchaseitem.");
    visit.query.Text("product");
    const std::string& requestId = visit.query.Word("request_id");
    const Order order = ReadOrder(requestId);
    const WebSale sale{
        .paymentId = NewNumber(visit.dice, ID_DIGITS),
        .user = visit.signIn.user,
        .pack = std::to_string(order.pack.GetId()),
        .amount = PackPrice(order.pack, order.rate),
        .currency = People::Player().At("currency").at("user_currency"),
    };
    visit.store.GetWebSales().Add(sale);
    return {{"payment_id", sale.paymentId}, {"amount", PriceText(sale.amount)},
            {"currency", sale.currency},    {"quantity", 1},
            {"request_id", requestId},      {"status", "completed"}};
}

} // namespace StandIn::Social::Handlers

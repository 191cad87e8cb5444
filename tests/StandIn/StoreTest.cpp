#include "tests/Support/StandInTest.h"

namespace Tests {
namespace {

class StoreTest : public StandInTest
{
protected:
    StoreTest() { SignInSocially(); }

    Json Buy(const std::string& item)
    {
        return AskNetwork("POST", "/store/purchases", {{"item_id", item}, {"item_type", "inapp"}});
    }
    int Status(const std::string& method, const std::string& path, const Parameters& parameters)
    {
        return NetworkReply(method, path, parameters).status;
    }
    Json Owned() { return AskNetwork("GET", "/store/purchases")["purchases"]; }
};

TEST_F(StoreTest, TheProductsAreTheGoldfishPacksAtTheirPricesAfterTheSale)
{
    EXPECT_EQ(AskNetwork("GET", "/store/products", {{"ids", "2,99,x,5"}}),
              Json::parse(R"({"products": [{"productId": "2", "title": "700 goldfish", "price": "4.99"},
                                           {"productId": "5", "title": "8500 goldfish", "price": "39.99"}]})"));
}

TEST_F(StoreTest, APurchaseIsOwnedAcrossARestartUntilItIsConsumedAndTheSaleIsKept)
{
    const Json first = Buy("2");
    EXPECT_EQ(first["itemId"], "2");
    EXPECT_EQ(first["itemType"], "inapp");
    EXPECT_EQ(first["signature"], "");
    EXPECT_EQ(first["purchaseTime"], Now() * 1000);
    EXPECT_THAT(first["purchaseToken"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Json::parse(first["jsonData"].get<std::string>()), Json({{"orderId", first["orderId"]},
                                                                       {"productId", "2"},
                                                                       {"purchaseTime", first["purchaseTime"]},
                                                                       {"purchaseToken", first["purchaseToken"]},
                                                                       {"purchaseState", 0},
                                                                       {"developerPayload", ""}}));

    EXPECT_EQ(Status("POST", "/store/purchases", {{"item_id", "2"}, {"item_type", "inapp"}}), 409);
    EXPECT_EQ(Status("POST", "/store/purchases", {{"item_id", "7"}, {"item_type", "inapp"}}), 404);
    EXPECT_EQ(Status("POST", "/store/purchases", {{"item_id", "3"}, {"item_type", "subs"}}), 400);
    Wait(60);
    const Json second =
        AskNetwork("POST", "/store/purchases", {{"item_id", "3"}, {"item_type", "inapp"}, {"payload", "x"}});
    EXPECT_EQ(Json::parse(second["jsonData"].get<std::string>())["developerPayload"], "x");
    Restart();
    EXPECT_EQ(Owned(), Json({first, second}));

    EXPECT_EQ(AskNetwork("POST", "/store/consume", {{"item_id", "2"}}), Json({{"success", true}}));
    for (const char* item : {"2", "4", "x"})
        EXPECT_EQ(Status("POST", "/store/consume", {{"item_id", item}}), 404) << item;
    EXPECT_EQ(Owned(), Json({second}));
    const Json again = Buy("2");
    EXPECT_NE(again["purchaseToken"], first["purchaseToken"]);
    EXPECT_NE(again["orderId"], first["orderId"]);
}

TEST_F(StoreTest, AStorePaymentIsCreditedOnceAndOnlyWhenItIsTheStoresSaleOfThatPackToThatPlayer)
{
    SignUp();
    const Parameters payment = PayInTheStore("2");
    const std::int64_t goldfish = Stat("goldFish");
    const Json stranger = Json::parse(Send("InsertAccount", {{"id", "100002"}, {"name", "Zed"}, {"catFK", "3"}}).body);

    std::vector<Parameters> refused(4, payment);
    refused[0]["accountId"] = "100002";
    refused[0]["accountToken"] = stranger["Account"][0]["token"];
    refused[1]["itemId"] = "3";
    refused[2]["orderId"] = "1";
    refused[3]["purchaseToken"] = Buy("3")["purchaseToken"];
    for (const Parameters& parameters : refused)
        EXPECT_EQ(Send("InsertPlayStoreTransaction", parameters).status, 403) << testing::PrintToString(parameters);
    Parameters withoutToken = payment;
    withoutToken.erase("purchaseToken");
    EXPECT_EQ(Send("InsertPlayStoreTransaction", withoutToken).status, 400);
    EXPECT_EQ(Stat("goldFish"), goldfish);

    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Ask("InsertPlayStoreTransaction", payment)["AccountStats"][0]["goldFish"], goldfish + 700);
}

} // namespace
} // namespace Tests

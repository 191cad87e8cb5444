/*
 * Checks the goldfish shop from price tag to credited purchase, on the desktop and in a web page.
 * The fixture sets the player and the packs, and OpenShop builds a new panel from them. In the
 * page, a click on a price makes a call that opens the pay dialog; the test answers it by number,
 * a paid answer sends a transaction to the server, and the reply sets the balance and starts the
 * rain. These steps depend on each other, so a test has to answer the dialog before it can answer
 * the request.
 */
#include "ShopFixture.h"

#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/ShopManager.h"
#include "game/UI/GoldfishRain.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"
#include "platform/Data/Texts.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;

using ShopContentTest = ShopFixture;

TEST_F(ShopContentTest, APriceIsJustUnderTheNextWholeAmountInThePlayersCurrency)
{
    struct Case
    {
        std::string locale;
        std::optional<double> rate;
        double price;
        int sale;
        std::string shown;
    };
    const Case cases[] = {
        {"en_US", 1, 4.99, 0, "$4.99"},
        {"en_US", 1, 10, 20, "$7.99"}, // The sale comes off the dollar price first.
        {"en_US", 1, 8.01, 0, "$8.99"},
        {"en_US", 2, 3.5, 0, "$6.99"}, // A whole amount shows one cent under itself.
        {"en_US", 1, 0, 0, "$0.00"},   // Never below nothing.
        {"en_US", 1, 5, 100, "$0.00"},
        {"de_DE", 0.9, 4.99, 0, "4,99\u00a0€"},
        {"de_DE", std::nullopt, 4.99, 0, "4,99\u00a0$"}, // Without a currency, dollars at a rate of 1.
        {"", 1, 4.99, 0, "$\u00a04.99"},                 // A locale without a currency of its own.
    };
    // The discounted dollar price times the rate is rounded up to a whole amount, less one cent.
    // 10 less 20% is 8, shown as 7.99; 8.01 goes up to 9, shown as 8.99; 4.99 at 0.9 is 4.491,
    // which goes up to 5 and shows as 4,99.
    for (const Case& c : cases) {
        SetPlayer(c.locale, c.rate);
        SetPacks({Pack(7, c.price, c.sale)});
        OpenShop();
        EXPECT_EQ(PriceOf(7), c.shown) << c.locale << " " << c.price << " less " << c.sale << "%";
    }
}

TEST_F(ShopContentTest, TheNineLowestPacksShowWithTheirRibbonAndSaleTag)
{
    std::vector<Platform::Record> packs;
    // The ids are shuffled so that a correct order cannot come from the order of adding. Twelve
    // packs are three more than the panel shows. Pack 4 alone is on sale and pack 5 alone is
    // popular, so a second ribbon or tag would be a mistake.
    for (const int id : {12, 3, 10, 1, 7, 2, 9, 5, 11, 4, 8, 6})
        packs.push_back(Pack(id, id, id == 4 ? 25 : 0, id == 5));
    SetPacks(packs);
    OpenShop();
    EXPECT_THAT(ShownPacks(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    std::vector<std::uint32_t> ids;
    for (const auto& pack : ShopManager::Instance().ShopItems())
        ids.push_back(pack->ID());
    EXPECT_THAT(ids, ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)) << "Left for later readers, highest first.";

    EXPECT_TRUE(Shows("\"Most popular\""));
    EXPECT_FALSE(Shows("Ribbon#2"));
    EXPECT_TRUE(Shows("\"Sale\n25%\""));
    EXPECT_FALSE(Shows("SaleTag#2"));
    EXPECT_TRUE(Shows("\"500 Goldfish\""));
    // 4 less 25% is 3, shown one cent lower.
    EXPECT_EQ(PriceOf(4), "$2.99");
    EXPECT_DOUBLE_EQ(shop->Height(), 3 * 140) << "Three rows of cards, short enough to stay on the board.";
}

TEST_F(ShopContentTest, GoldfishFallOneEveryTenthOfASecondAndTheRainEndsOnceWhenTheLastHasLanded)
{
    // The default rain has 20 fish. The first sets off after 0.1 s and the last after 2 s, and
    // each falls for 2 s, so the rain is over at 4 s. The waits below add up to 3990 ms just
    // before that moment and to 4010 ms just after it.
    const auto rain = TheStage().AddChild(New<GoldfishRain>(Note("over")));
    const auto falling = [&] { return rain->ChildCount(); };
    Host().Wait(1000);
    EXPECT_EQ(falling(), 10u);
    const DisplayObject& first = rain->ChildAt(0);
    EXPECT_EQ(first.Rotation(), 90) << "Head down.";
    EXPECT_GE(first.Bounds().x, 0);
    EXPECT_LE(first.Bounds().Right(), 960);
    Host().Wait(1050);
    // At 2050 ms all 20 have set off and the first, due to land at 2100 ms, is still in the air.
    EXPECT_EQ(falling(), 20u);
    Host().Wait(100);
    EXPECT_EQ(falling(), 19u) << "The first has landed, 2 s after it set off.";
    Host().Wait(1840);
    EXPECT_EQ(Trail(), "");
    Host().Wait(20);
    EXPECT_EQ(falling(), 0u);
    EXPECT_EQ(Trail(), "over");
    // The long wait shows that the callback does not come a second time.
    Host().Wait(10'000);
    EXPECT_EQ(Trail(), "");

    const auto stopped = TheStage().AddChild(New<GoldfishRain>(Note("stopped"), 5));
    // Two of the five are out by now, at 100 and 200 ms, so the rain is stopped with fish both
    // falling and still to come.
    Host().Wait(250);
    EXPECT_EQ(stopped->ChildCount(), 2u);
    stopped->RemoveAll();
    Host().Wait(10'000);
    EXPECT_EQ(stopped->ChildCount(), 0u);
    EXPECT_EQ(Trail(), "") << "A rain that is stopped does not call back.";

    // With no fish there is no landing to wait for, yet the callback still has to come, or whoever
    // waits for the end would wait forever.
    TheStage().AddChild(New<GoldfishRain>(Note("none"), 0));
    Host().Wait(20);
    EXPECT_EQ(Trail(), "none");
}

TEST_F(ShopContentTest, OnTheDesktopWithoutAPageTheBuyButtonOpensNothing)
{
    OpenShop();
    ClickOn("\"$4.99\"");
    Host().Wait(60'000);
    EXPECT_TRUE(network.open.empty());
    EXPECT_FALSE(Shows("LoadingWindow"));
}

/// The shop in a web page, whose pay dialog the test answers.
struct WebShopTest : ShopFixture
{
    WebShopTest() : ShopFixture(&page) {}

    /// The parameters of the last dialog, and the number by which to answer it.
    std::pair<Platform::Value, double> LastDialog() const
    {
        // A recorded call is a name followed by its arguments as a JSON array, so the parsing
        // starts at the first bracket.
        const std::string& call = page.calls.back();
        const Platform::Value arguments = Platform::Json::Parse(call.substr(call.find('[')));
        return {arguments[0], arguments[1].ToNumber()};
    }

    void AnswerDialog(const Platform::Value& answer)
    {
        // The number ties the answer to the dialog it belongs to. The wait then gives the game a
        // turn to act on it.
        page.exposed.at("socialAnswer")({LastDialog().second, answer});
        Host().Wait(0);
    }

    /// Buys the pack at that price in the dialog, for the server to hear of.
    void Pay(std::string_view price)
    {
        // The click must come first, since the answer repeats the request id of the dialog that it
        // opens.
        ClickOn(price);
        AnswerDialog(Platform::Record{{"payment_id", "pay-1"},
                                      {"amount", "7.99"},
                                      {"currency", "USD"},
                                      {"quantity", "1"},
                                      {"request_id", LastDialog().first["request_id"]},
                                      {"status", "completed"}});
    }

    ScriptedPage page;
};

TEST_F(WebShopTest, ThePayDialogSellsThePackAndTheServerCreditsItWithARain)
{
    // Pack 3 costs 10 less 20%, which is 8, and at a rate of 0.75 that makes 6, shown as $5.99.
    SetPlayer("en_US", 0.75);
    OpenShop();
    ClickOn("\"$5.99\"");
    const auto [dialog, number] = LastDialog();
    EXPECT_EQ(dialog["method"].ToText(), "pay");
    EXPECT_EQ(dialog["action"].ToText(), "purchaseitem");
    EXPECT_EQ(dialog["product"].ToText(), std::string(SERVER) + "/php/PurrweedBosswick/og/OGGoldfish.html");
    // The request id carries three parts split by spaces: the time, the pack's id and the exchange
    // rate. The time must therefore hold no space itself, or there would be more than three.
    const std::vector<std::string> fields = Platform::Split(dialog["request_id"].ToText(), ' ');
    ASSERT_EQ(fields.size(), 3u) << dialog["request_id"].ToText();
    EXPECT_THAT(fields[0], testing::MatchesRegex("[A-Za-z]{6}[0-9]{4}:[0-9]{2}:[0-9]{2}GMT[-+][0-9]{4}2026.+"));
    EXPECT_EQ(fields[1], "3");
    EXPECT_EQ(fields[2], "0.75");

    // Closed without paying, or refused: nothing is sent.
    AnswerDialog(Platform::Record{{"request_id", dialog["request_id"]}});
    ClickOn("\"$5.99\"");
    AnswerDialog(Platform::Record{{"error", Platform::Record{{"message", "declined"}}}});
    EXPECT_TRUE(network.open.empty());
    EXPECT_FALSE(Shows("LoadingWindow"));

    Pay("\"$5.99\"");
    ASSERT_TRUE(IsOpen("InsertFacebookTransaction.php"));
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_EQ(Sent("InsertFacebookTransaction.php"),
              (Platform::Record{{"paymentId", "pay-1"},
                                {"amount", "7.99"},
                                {"currency", "USD"},
                                {"status", "completed"},
                                {"accountId", "100001"},
                                {"itemId", "3"},
                                {"requestId", LastDialog().first["request_id"]}}));
    // The reply gives the new balance, not the amount to add, so 350 is what the player has
    // afterwards.
    Answer("InsertFacebookTransaction.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 350}}) + "}");
    EXPECT_EQ(Sounds(), "BuyGoldFishFX");
    EXPECT_EQ(Goldfish(), 350u);
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_TRUE(IsRaining());
    // The rain lasts 4 s, so it has ended by now.
    Host().Wait(4100);
    EXPECT_FALSE(IsRaining());
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

TEST_F(WebShopTest, AReplyWithoutABlockSkipsItAndAFailureOrABlockThatCannotBeReadIsReportedWithoutARain)
{
    OpenShop();
    Pay("\"$4.99\"");
    Answer("InsertFacebookTransaction.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 750}}) + "}");
    EXPECT_TRUE(IsRaining());
    shop->RemoveAll();
    EXPECT_FALSE(IsRaining()) << "Leaving stops the rain at once.";
    // Drops the sound of the first purchase, which would otherwise count towards the first case
    // below.
    Sounds();

    const std::string rewards = R"("DailyRewards": [{"id": "9"}])";
    struct Case
    {
        std::string reply; ///< None for a request that fails.
        bool isApplied;
        std::size_t rewardsAfter;
    };
    // A reply counts as a whole or not at all. Missing blocks are fine, so {} still brings sound
    // and rain. In the last case the stats are good and the rewards are not, and the balance must
    // stay at 750 and not become 900, so both blocks have to be read before either is applied.
    const Case cases[] = {
        {"", false, 0},
        {"{}", true, 0},
        {"{" + rewards + "}", true, 1},
        {R"({"AccountStats": [{"goldFish": "many"}], )" + rewards + "}", false, 0},
        {R"({"AccountStats": )" + StatsBlock({{"goldFish", 900}}) + R"(, "DailyRewards": [7]})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Rewards outlast the panel, so they are cleared for the size below to count this reply's
        // alone.
        DailyRewardsManager::Instance().RemoveAllRewards();
        OpenShop();
        Pay("\"$4.99\"");
        if (c.reply.empty())
            Refuse("InsertFacebookTransaction.php");
        else
            Answer("InsertFacebookTransaction.php", c.reply);
        EXPECT_FALSE(Shows("LoadingWindow"));
        EXPECT_EQ(IsRaining(), c.isApplied);
        EXPECT_EQ(Sounds(), c.isApplied ? "BuyGoldFishFX" : "");
        EXPECT_EQ(Goldfish(), 750u);
        EXPECT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), c.rewardsAfter);
        const std::vector<std::string> reports = TakeReports();
        if (c.isApplied)
            EXPECT_THAT(reports, testing::IsEmpty());
        else
            EXPECT_THAT(reports, ElementsAre(testing::StartsWith("ShopContent.PaymentTransaction_Failed: 100001 ")));
        shop->RemoveAll();
    }
}

TEST_F(WebShopTest, AReplyAfterThePanelHasGoneStillCreditsThePlayerButRainsNoFish)
{
    OpenShop();
    Pay("\"$4.99\"");
    // The panel goes while the request is still open. The credit, the sound and the closing of the
    // loading window must therefore not depend on it; only the rain does.
    shop->RemoveAll();
    shop->RemoveFromParent();
    shop = nullptr;
    Host().Wait(0);
    Answer("InsertFacebookTransaction.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 250}}) + "}");
    EXPECT_EQ(Goldfish(), 250u);
    EXPECT_EQ(Sounds(), "BuyGoldFishFX");
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_FALSE(IsRaining());
}

} // namespace

/*
 * Drives the empire screen through its buy button, quantity window and confirm window, and checks
 * the offer, the request and the cards. Goldfish and holdings are set before the screen is shown,
 * and requests are answered or refused by hand, so several purchases can be in flight together.
 * The quantity offered is limited by the goldfish and by the levels left, and a purchase still
 * waiting for its reply counts against both.
 */
#include "GearFixture.h"

#include "game/Managers/EmpireManager.h"
#include "game/Screens/EmpireScreen.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

constexpr std::string_view BUY = "BuyBtnGoldfish";

using EmpirePanelTest = GearFixture;

TEST_F(EmpirePanelTest, TheLevelsBoughtAreCappedAndTheConfirmShowsTheLevelAndThePrice)
{
    // At the default price of 10, 25 goldfish pay for 2 levels. The holding is at 4 of 5, so the
    // smaller number, 1, is offered.
    ChangeStats({{"goldFish", 25}});
    SetHoldings({Holding("1", {{"currentLevel", 4}, {"max_Level", 5}, {"total_production", "15"}})});
    Show<EmpireScreen>();
    EXPECT_TRUE(Shows("\"Bonus\n +15%\""));
    ClickButton(BUY, "1");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_EQ(Message("qtyInputTf"), "1") << "Two levels are paid for, but one is left.";
    ConfirmQuantity("1");
    // The text names the level reached, 4 + 1 = 5, and the whole price, 1 x 10.
    EXPECT_EQ(Message("confirmTf"), "Raise Gym to 5 for 10?");
    ClickOn("confirmBtn");
    EXPECT_FALSE(Shows("LoadingWindow")) << "The empire's purchase shows none.";
    // The quantity is sent as the text that was typed, not as a number.
    EXPECT_EQ(Value(Sent("UpdateAccountPerks.php")),
              Value(Record{{"id", "100001"}, {"empireId", "1"}, {"token", "tok"}, {"quantity", "1"}}));
    // The reply carries stats and holdings together: 25 - 10 leaves 15 goldfish, and the level is
    // now 5 of 5.
    Answer("UpdateAccountPerks.php",
           R"({"AccountStats": )" + StatsBlock({{"goldFish", 15}}) + R"(, "EmpireItems": )" +
               Rows({Holding("1", {{"currentLevel", 5}, {"max_Level", 5}, {"total_production", "20"}})}) + "}");
    EXPECT_TRUE(Shows("\"Lv. 5\""));
    EXPECT_EQ(FindButton(BUY, "1"), nullptr) << "At its highest level.";
}

TEST_F(EmpirePanelTest, TwoPurchasesInFlightAreEachShownWhenTheirReplyComes)
{
    SetHoldings({Holding("1", {{"max_Level", 5}})});
    Show<EmpireScreen>();
    // Both purchases are sent before any reply, so the second is made while the card still shows
    // level 0.
    for (int purchase = 0; purchase < 2; ++purchase) {
        ClickButton(BUY, "1");
        ConfirmQuantity("1");
        ClickOn("confirmBtn");
    }
    // Each reply holds the level after its own purchase, so the card must go to 1 and then to 2
    // without skipping the first.
    for (const int level : {1, 2}) {
        Answer("UpdateAccountPerks.php",
               R"({"AccountStats": )" + StatsBlock() + R"(, "EmpireItems": )" +
                   Rows({Holding("1", {{"currentLevel", level}, {"max_Level", 5}, {"total_production", "5"}})}) + "}");
        EXPECT_TRUE(Shows("\"Lv. " + std::to_string(level) + "\"")) << "After the reply of purchase " << level;
    }
}

TEST_F(EmpirePanelTest, APurchaseMadeWhileAnotherIsOutIsOfferedOnlyWhatThatOneLeaves)
{
    // 35 goldfish pay for 3 levels at 10, and the holding has 3 left.
    ChangeStats({{"goldFish", 35}});
    SetHoldings({Holding("1", {{"currentLevel", 2}, {"max_Level", 5}}), Holding("2")});
    Show<EmpireScreen>();
    ClickButton(BUY, "1");
    ConfirmQuantity("2");
    ClickOn("confirmBtn");
    ClickButton(BUY, "1");
    // The level is 2 with 2 on the way, so 1 of 5 is left. The goldfish agree: 35 - 20 = 15 pays
    // for one more.
    EXPECT_EQ(Message("qtyInputTf"), "1") << "One level is left while two are bought.";
    ConfirmQuantity("1");
    ClickOn("confirmBtn");
    ClickButton(BUY, "1");
    EXPECT_FALSE(Shows("QuantityWindow")) << "Its last level is bought.";

    // Answers the first purchase alone: level 4 and 15 goldfish, with the second purchase of 1
    // still out.
    Answer("UpdateAccountPerks.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 15}}) + R"(, "EmpireItems": )" +
                                         Rows({Holding("1", {{"currentLevel", 4}, {"max_Level", 5}}), Holding("2")}) +
                                         "}");
    ClickButton(BUY, "1");
    EXPECT_FALSE(Shows("QuantityWindow")) << "The other purchase still holds its last level.";
    Refuse("UpdateAccountPerks.php");
    EXPECT_EQ(TakeReports().size(), 1U);
    ClickButton(BUY, "1");
    EXPECT_EQ(Message("qtyInputTf"), "1") << "The refused purchase bought nothing.";
    ConfirmQuantity("1");
    ClickOn("confirmBtn");
    // Holding 2 costs 10. The repeated purchase of holding 1 has claimed 10 of the 15 goldfish, so
    // a pending purchase also limits the other holdings.
    ClickButton(BUY, "2");
    EXPECT_TRUE(Shows("\"Too few goldfish\"")) << "5 of the 15 goldfish are left.";
}

TEST_F(EmpirePanelTest, ALockedHoldingHasNoButtonAndTooFewGoldfishOpenANotice)
{
    // One goldfish short of the default price of 10.
    ChangeStats({{"goldFish", 9}});
    SetHoldings({Holding("1"), Holding("2", {{"level_unlocked", 20}})});
    Show<EmpireScreen>();
    EXPECT_EQ(FindButton(BUY, "2"), nullptr);
    EXPECT_TRUE(Shows("\"Level 20\""));
    ClickButton(BUY, "1");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(Shows("\"Too few goldfish\""));
    EXPECT_FALSE(Shows("QuantityWindow"));
}

TEST_F(EmpirePanelTest, AFailedPurchaseIsReportedByTheManagerAndTheCardsStay)
{
    SetHoldings({Holding("1")});
    Show<EmpireScreen>();
    ClickButton(BUY, "1");
    ConfirmQuantity("2");
    ClickOn("confirmBtn");
    Refuse("UpdateAccountPerks.php");
    const std::vector<std::string> reports = TakeReports();
    // Asserted first because the next line reads element 0.
    ASSERT_EQ(reports.size(), 1U);
    // rfind() with position 0 can match just at the very start, so this tests the report's prefix
    // without searching the rest.
    EXPECT_EQ(reports[0].rfind("MiniGamesManager.MiniGameAddAttempts_Failed: ", 0), 0U) << reports[0];
    EXPECT_TRUE(Shows("\"Lv. 0\""));
    EXPECT_NE(FindButton(BUY, "1"), nullptr);
}

} // namespace

/*
 * Checks on canned replies how the weapons screen limits, sends and applies a purchase. Each test
 * sets the cash and the weapons before it shows the screen, then clicks the buy button and accepts
 * a quantity, which sends the request without a further window. The reply is given by hand, and
 * the test compares the cards with the weapons manager and the account, which must agree whether
 * the reply was applied or not.
 */
#include "GearFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Screens/WeaponsScreen.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

constexpr std::string_view BUY = "BuyBtnCash";

using WeaponsPanelTest = GearFixture;

TEST_F(WeaponsPanelTest, TheQuantityIsCappedByTheCashAndByWhatMayStillBeOwned)
{
    struct Case
    {
        double cash;
        int owned;
        std::string_view cap;
    };
    // The cap is the smaller of two numbers. 100 cash at 30 each pays for 3, under the 10 allowed;
    // with 9 owned only 1 is left, though the cash would pay for 3; 1e12 pays for some 33 billion,
    // more than 32 bits hold, and 10 remains the cap.
    for (const Case& c : {Case{100, 0, "3"}, Case{100, 9, "1"}, Case{1e12, 0, "10"}}) {
        ChangeStats({{"cash", c.cash}});
        SetWeapons({Weapon(1, {{"cost", 30}, {"owned", c.owned}, {"maxOwned", 10}})});
        Show<WeaponsScreen>();
        ClickButton(BUY, "1");
        EXPECT_EQ(Sounds(), "ButtonClick");
        EXPECT_EQ(Message("qtyInputTf"), c.cap) << c.cash << " cash, " << c.owned << " owned";
        ClickOn("closeBtn");
    }
}

TEST_F(WeaponsPanelTest, NoButtonAtTheMostOwnedAndNoneToReachUnderALock)
{
    // Weapon 1 is at its limit, while weapon 2 asks for level 13, one above the account's 12.
    SetWeapons({Weapon(1, {{"owned", 6}}), Weapon(2, {{"lvlUnlocked", 13}})});
    Show<WeaponsScreen>();
    EXPECT_EQ(FindButton(BUY, "1"), nullptr);
    ASSERT_NE(FindButton(BUY, "2"), nullptr) << "Drawn under the lock.";
    EXPECT_TRUE(Shows("\"Level 13\""));
    // The button exists, but the lock over it takes the click, so neither a sound nor a window
    // follows.
    ClickButton(BUY, "2");
    EXPECT_EQ(Sounds(), "");
    EXPECT_FALSE(Shows("QuantityWindow"));

    // 20 does not pay for even one weapon, so the notice takes the place of a quantity window with
    // nothing to offer.
    ChangeStats({{"cash", 20}});
    SetWeapons({Weapon(1)});
    Show<WeaponsScreen>();
    ClickButton(BUY, "1");
    EXPECT_TRUE(Shows("\"Too little cash\""));
    EXPECT_FALSE(Shows("QuantityWindow"));
}

TEST_F(WeaponsPanelTest, APurchaseAppliesItsReplyAndRebuildsOnThePageShown)
{
    List weapons;
    // Eight weapons need a second page, where weapon 8 is found.
    for (int id = 1; id <= 8; ++id)
        weapons.push_back(Weapon(id));
    SetWeapons(weapons);
    Show<WeaponsScreen>();
    ClickOn("nextPage");
    ASSERT_EQ(ShownPage(), "2");
    ClickButton(BUY, "8");
    ConfirmQuantity("2");
    EXPECT_FALSE(Shows("ConfirmWindow"));
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_EQ(Value(Sent("UpdateWeapons.php")),
              Value(Record{{"id", "100001"}, {"weaponId", "8"}, {"token", "tok"}, {"quantity", "2"}}));

    // The list now serves as the reply, with all eight weapons and a new count for the last alone.
    weapons.back() = Weapon(8, {{"owned", 2}});
    Answer("UpdateWeapons.php",
           R"({"AccountStats": )" + StatsBlock({{"cash", 2430.5}}) + R"(, "Weapons": )" + Rows(weapons) + "}");
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_EQ(ShownPage(), "2");
    EXPECT_TRUE(Shows("\"Owned: 2\""));
    EXPECT_EQ(WeaponsManager::Instance().Weapons().front()->ID(), 8U) << "The list is left largest id first.";
    EXPECT_DOUBLE_EQ(AccountManager::Instance().Account()->Stats().Currency().Cash(), 2430.5);
}

TEST_F(WeaponsPanelTest, TheCardsShowTheWeaponsOfAReplyWithoutStatisticsAndNothingOfOneWithBadStatistics)
{
    struct Case
    {
        std::string stats;
        std::uint32_t owned;
        bool isApplied;
    };
    // The first case has no statistics at all, the second has them as a bare object with nothing
    // but cash, and the third is a full block with text for `paymentTime`. The last two must leave
    // the weapons alone as well.
    const Case cases[] = {
        {"", 2, true},
        {R"(, "AccountStats": {"cash": 10})", 0, false},
        {R"(, "AccountStats": )" + StatsBlock({{"cash", 10}, {"paymentTime", "soon"}}), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stats);
        // Starts each case from a weapon with none owned, as the first case leaves two.
        SetWeapons({Weapon(1)});
        Show<WeaponsScreen>();
        ClickButton(BUY, "1");
        ConfirmQuantity("2");
        Answer("UpdateWeapons.php", R"({"Weapons": )" + Rows({Weapon(1, {{"owned", 2}})}) + c.stats + "}");
        EXPECT_FALSE(Shows("LoadingWindow"));
        EXPECT_TRUE(Shows("\"Owned: " + std::to_string(c.owned) + "\""));
        EXPECT_EQ(WeaponsManager::Instance().Weapons().front()->AmountOwned(), c.owned);
        // The same in all cases: without statistics nothing changes the cash, and the 10 of a bad
        // block must not get through.
        EXPECT_DOUBLE_EQ(AccountManager::Instance().Account()->Stats().Currency().Cash(), 2500.5);
        EXPECT_EQ(TakeReports().size(), c.isApplied ? 0U : 1U);
    }
}

TEST_F(WeaponsPanelTest, AFailedPurchaseIsReportedAndLeavesTheCardsAsTheyWere)
{
    SetWeapons({Weapon(1)});
    Show<WeaponsScreen>();
    ClickButton(BUY, "1");
    ConfirmQuantity("1");
    Refuse("UpdateWeapons.php");
    EXPECT_FALSE(Shows("LoadingWindow"));
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    // With a start position of 0, `rfind` can match only at the very beginning, so this asks
    // whether the report starts with the prefix.
    EXPECT_EQ(reports[0].rfind("BuyWeapon_Failed: ", 0), 0U) << reports[0];
    EXPECT_TRUE(Shows("\"Owned: 0\""));
    ClickButton(BUY, "1");
    EXPECT_TRUE(Shows("QuantityWindow")) << "The button still answers.";
}

} // namespace

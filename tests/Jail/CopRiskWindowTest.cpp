/*
 * Checks the window in which a cop stops the player, from its figures to both ways out of it.
 * MeetCop opens it over a street, a click sends a request, and the test answers or refuses that
 * request by the script's name. Attacking depends on the cop's stamina cost against the account's
 * 20 of 30, and hands over to BattleManager, whose state is shared by all the tests. Fleeing
 * brings back new account stats, and the losses told to the player are worked out from the old and
 * new figures.
 */
#include "JailFixture.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::StartsWith;

struct CopRiskWindowTest : JailFixture
{
    // BattleManager is a single instance that outlives the fixture, so squads left by a fight
    // would still be there for the next test.
    ~CopRiskWindowTest() override { BattleManager::Instance().RemoveAllSquadMembers(); }

    static const AccountStats& Stats() { return AccountManager::Instance().Account()->Stats(); }
    static bool IsOpenWindow() { return Shows("CopRiskScreen"); }
};

TEST_F(CopRiskWindowTest, ShowsTheCopWithTheFiguresOfTheFight)
{
    MeetCop(20);
    Shot("cop-risk-canned");
    for (const std::string_view text :
         {"\"Cops!\"", "\"Rookie Mittens\"", "\"ATK 27\"", "\"DEF 8.5\"", "\"STA 20/20\"", "\"Attack\"", "\"Flee\""})
        EXPECT_TRUE(Shows(text)) << text;
    // The player has to choose: there is no way out besides attacking and fleeing.
    EXPECT_FALSE(Shows("closeBtn"));
    ClickOn("helpBtn");
    EXPECT_TRUE(Shows("\"Fight or run.\""));
}

// With stamina at 20 of 30, a cost of 31 is beyond the maximum and brings a notice, 21 could be
// reached with a potion and opens the shop, and 20 is exactly enough and starts the fight.
TEST_F(CopRiskWindowTest, AttackFightsWithStaminaEnoughAndOtherwiseTellsOrOpensTheShop)
{
    // Stamina 20 of 30.
    MeetCop(31);
    ClickOn("attackBtn");
    EXPECT_TRUE(Shows("\"That takes 31 stamina.\"")) << "No potion raises stamina above its maximum.";
    EXPECT_FALSE(Shows("StaminaShopScreen"));
    ClickOn("closeBtn");

    MeetCop(21);
    ClickOn("attackBtn");
    EXPECT_TRUE(Shows("StaminaShopScreen"));
    EXPECT_TRUE(IsOpenWindow()) << "Under the shop.";
    EXPECT_FALSE(IsOpen("SelectCopBattleData.php"));

    MeetCop(20, 250);
    ClickOn("attackBtn");
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_EQ(Sent("SelectCopBattleData.php"), (Record{{"id", "100001"}, {"copId", "1"}}));
    EXPECT_EQ(BattleManager::Instance().Mode(), BattleManager::BATTLE_COP_MODE);
}

// After the failure a second click on attack sends nothing, while flee still sends its request, so
// the player is not stuck in a window that has no close button.
TEST_F(CopRiskWindowTest, AFightThatFailsToLoadLeavesOnlyFlee)
{
    MeetCop(20);
    ClickOn("attackBtn");
    Refuse("SelectCopBattleData.php");
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("BattleManager.BattleData_Failed: "))) << "The manager's alone.";
    ClickOn("attackBtn");
    EXPECT_FALSE(IsOpen("SelectCopBattleData.php"));
    EXPECT_FALSE(Shows("LoadingWindow"));
    ClickOn("fleeBtn");
    EXPECT_EQ(Sent("FleeFromCops.php"), (Record{{"id", "100001"}, {"copId", "1"}, {"token", "tok"}}));
}

TEST_F(CopRiskWindowTest, AFightThatLoadsAfterTheWindowHasGoneIsGivenUp)
{
    // The fighter in the reply below names cat 1 in "cat_idFK", so that cat has to be in the
    // catalogue before the reply is read.
    CatsManager::Instance().AddCat(Json::Parse(R"({"id": 1})"));
    MeetCop(20);
    ClickOn("attackBtn");
    // The new screen takes the window away while the battle request is still open, which makes the
    // answer below come too late.
    ShowStreet();
    const std::string fighter = R"({"id": "100001", "name": "Tom", "level": 12, "health": 120, "maxHealth": 120,
        "attack": 14, "defense": 9, "rank": 9, "cat_idFK": 1, "pet_idFK": 0, "petId": "0", "petNameId": "",
        "petAttack": 0, "petDefense": 0, "petHeal": 0, "petHealCooldown": 0, "petLevel": 0})";
    Answer("SelectCopBattleData.php", R"({"UserBattleData": [)" + fighter + R"(], "CopBattleData": [{"id": "1",
        "name_id": "RookieMittensText", "numberOfCops": 2, "level": 1, "health": 65, "attack": 27, "defense": 8,
        "petId": "0", "petNameId": "", "petAttack": 0, "petDefense": 0, "petHeal": 0, "petHealCooldown": 0,
        "petLevel": 0}]})");
    // Long enough for a battle to have come on the screen: the town tests wait as long before they
    // expect one.
    Host().Wait(1500);
    EXPECT_TRUE(ShowsScreen("Street")) << "No fight rolls in over the screen that the player went to.";
    EXPECT_FALSE(BattleManager::Instance().ActiveCop()) << "Leaving the game now must jail nobody.";
    EXPECT_EQ(BattleManager::Instance().Mode(), "");
    EXPECT_TRUE(BattleManager::Instance().AttackerSquad().empty());
}

// Cash is cut to whole numbers before the subtraction: 2500.5 and 2380.9 count as 2500 and 2380, a
// loss of 120, where the plain difference would be 119.6. In the second case cash rises to 2600,
// and the notice says 0 rather than a negative loss.
TEST_F(CopRiskWindowTest, FleeingTellsTheWholeCashAndPurrweedLostAndNoRise)
{
    struct Case
    {
        double cashAfter;
        std::uint32_t purrweedAfter;
        std::string notice;
    };
    // Before: 2500.5 cash, of which 2500 count, and 1000 purrweed.
    const Case cases[] = {
        {2380.9, 970, "Rookie Mittens let you go for 120 cash and 30 purrweed."},
        {2600, 1000, "Rookie Mittens let you go for 0 cash and 0 purrweed."},
    };
    for (const Case& flight : cases) {
        // Puts back the cash and purrweed that the flight before has changed, as each case is
        // reckoned from the same start.
        LoadAccount();
        MeetCop(20);
        ClickOn("fleeBtn");
        EXPECT_TRUE(Shows("LoadingWindow"));
        Answer("FleeFromCops.php", R"({"AccountStats": )" +
                                       StatsBlock({{"cash", flight.cashAfter}, {"purrweed", flight.purrweedAfter}}) +
                                       "}");
        EXPECT_TRUE(Shows("\"" + flight.notice + "\"")) << flight.notice;
        EXPECT_FALSE(IsOpenWindow());
        EXPECT_FALSE(Shows("LoadingWindow"));
        EXPECT_EQ(Stats().Currency().Purrweed(), flight.purrweedAfter);
        ClickOn("closeBtn");
        EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
    }
}

TEST_F(CopRiskWindowTest, AFailedFlightIsReportedAndClosesTheWindowWithoutANotice)
{
    // A refused request and a reply without account stats must end alike: one report, no window
    // left open and the cash as it was.
    for (const bool isBroken : {false, true}) {
        MeetCop(20);
        ClickOn("fleeBtn");
        if (isBroken)
            Answer("FleeFromCops.php", R"({"Nothing": []})");
        else
            Refuse("FleeFromCops.php");
        EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("FleeFromCops_Failed: ")));
        EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
        EXPECT_EQ(Stats().Currency().Cash(), 2500.5);
    }
}

} // namespace

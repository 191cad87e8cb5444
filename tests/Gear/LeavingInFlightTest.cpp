/*
 * Leaves a gear screen between sending a purchase and receiving its reply, then checks that the
 * managers still take the reply in. The canned network holds each request until `Answer` or
 * `Refuse` is called, so showing another screen before that call fixes the order of events.
 */
#include "GearFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Screens/EmpireScreen.h"
#include "game/Screens/PetsScreen.h"
#include "game/Screens/WeaponsScreen.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// Each screen is left while its purchase is out; the reply still does what it must, and touches no panel.
using LeavingInFlightTest = GearFixture;

TEST_F(LeavingInFlightTest, AReplyAfterThePetsScreenHasGoneStillEquipsAndUpgrades)
{
    SetPets({Pet("1", {{"lvlUnlocked", 1}})});
    Show<PetsScreen>();
    ClickButton("ButtonTextfield", "1");
    Show<EmpireScreen>();
    // Checked before the answer, so it is the change of screen that takes the loading window off,
    // not the reply.
    EXPECT_FALSE(Shows("LoadingWindow"));
    Answer("EquipPet.php", AccountReply({{"pet_idFK", 1}}));
    EXPECT_EQ(AccountManager::Instance().Account()->PetID(), 1U);

    Show<PetsScreen>();
    ClickButton("BuyBtnCash", "1");
    ConfirmQuantity("1");
    Show<EmpireScreen>();
    Answer("UpdateAccountPets.php",
           R"({"AccountStats": )" + StatsBlock() + R"(, "Pets": )" + Rows({Pet("1", {{"level", 2}})}) + "}");
    EXPECT_EQ(PetsManager::Instance().GetPet("1")->Level(), 2U);
}

TEST_F(LeavingInFlightTest, AWeaponBoughtAfterItsScreenHasGoneIsStillThePlayersAndAFailureStillReported)
{
    SetWeapons({Weapon(1)});
    for (const bool fails : {false, true}) {
        // Cash is restored for each round. The successful round leaves 10, less than one weapon
        // costs, and the click would then open a notice instead of the quantity window.
        ChangeStats({{"cash", 1000}});
        Show<WeaponsScreen>();
        ClickButton("BuyBtnCash", "1");
        ConfirmQuantity("1");
        Show<PetsScreen>();
        EXPECT_FALSE(Shows("LoadingWindow"));
        if (fails) {
            Refuse("UpdateWeapons.php");
            // The failure must reach the reports although the panel that asked is gone.
            EXPECT_EQ(TakeReports().size(), 1U);
        } else {
            Answer("UpdateWeapons.php", R"({"AccountStats": )" + StatsBlock({{"cash", 10}}) + R"(, "Weapons": )" +
                                            Rows({Weapon(1, {{"owned", 1}})}) + "}");
            EXPECT_EQ(WeaponsManager::Instance().Weapons().front()->AmountOwned(), 1U);
            EXPECT_DOUBLE_EQ(AccountManager::Instance().Account()->Stats().Currency().Cash(), 10);
        }
    }
}

TEST_F(LeavingInFlightTest, AHoldingRaisedAfterItsScreenHasGoneIsStillRaised)
{
    SetHoldings({Holding("1")});
    Show<EmpireScreen>();
    ClickButton("BuyBtnGoldfish", "1");
    ConfirmQuantity("1");
    // The quantity alone does not send a holding's purchase; this second confirm does, and it has
    // to come before the screen is left.
    ClickOn("confirmBtn");
    Show<PetsScreen>();
    Answer("UpdateAccountPerks.php", R"({"AccountStats": )" + StatsBlock() + R"(, "EmpireItems": )" +
                                         Rows({Holding("1", {{"currentLevel", 1}})}) + "}");
    EXPECT_EQ(EmpireManager::Instance().GetEmpireItem("1")->CurrentLevel(), 1U);
}

} // namespace

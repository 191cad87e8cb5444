#include "FaultsTest.h"

// The scripts of the start-up and of the fights.

namespace {

using Tests::FaultRow;
using Tests::FaultRowName;
using Tests::FaultsTest;

void StartUp(FaultsTest& test)
{
    test.Launch();
}

void Attack(FaultsTest& test)
{
    test.Enter("BattleBtn", "OpponentsScreen");
    test.ClickOn("ButtonTextfield");
}

void GoOnARaid(FaultsTest& test)
{
    test.Enter("RaidsBtn", "RaidsScreen");
    test.ClickOn("ButtonTextfield");
}

void RunTheGauntlet(FaultsTest& test)
{
    test.Enter("GuantletBtn", "GuantletScreen");
    test.ClickOn("ButtonTextfield");
}

void BuyRaidAttempts(FaultsTest& test)
{
    test.Enter("RaidsBtn", "RaidsScreen");
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

void BuyGauntletAttempts(FaultsTest& test)
{
    test.Enter("GuantletBtn", "GuantletScreen");
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

void RaiseAHolding(FaultsTest& test)
{
    test.Enter("EmpireBtn", "EmpireScreen");
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

const FaultRow ROWS[] = {
    {"LocaleXML/en.xml", "", "", "", StartUp, "", true, true},
    {"GetGameData.php", "", "GameData_Complete: ", "GameData_Complete: ", StartUp, "", false, true},
    {"AccountInfo.php", "AccountManager.AccountInfo_Failed: ", "", "AccountInfo_Complete: ", StartUp, "", false, true},
    {"SelectBattleData.php", "", "", "BattleData_Complete: ", Attack, "BattleScreen"},
    {"SelectRaidWaves.php", "RaidsManager.RaidWaves_Failed: ", "", "RaidWaves_Complete: ", GoOnARaid,
     "RaidBattleScreen"},
    {"SelectGauntletBattleData.php", "GauntletBattleInfo_Failed: ", "", "GauntletBattleInfo_Complete: ", RunTheGauntlet,
     "BattleScreen"},
    {"AddRaidAttempts.php", "RaidsManager.AddRaidAttempts_Failed: ", "RaidsManager.AddRaidAttempts_Failed: ",
     "RaidsManager.AddRaidAttempts_Failed: ", BuyRaidAttempts, "RaidsScreen"},
    {"AddGauntletAttempts.php",
     "GuantletManager.AddGuantletAttempts_Failed: ", "GuantletManager.AddGuantletAttempts_Failed: ",
     "GuantletManager.AddGuantletAttempts_Failed: ", BuyGauntletAttempts, "GuantletScreen"},
    {"UpdateAccountPerks.php", "MiniGamesManager.MiniGameAddAttempts_Failed: ",
     "MiniGamesManager.MiniGameAddAttempts_Failed: ", "MiniGamesManager.MiniGameAddAttempts_Failed: ", RaiseAHolding,
     "EmpireScreen"},
};

INSTANTIATE_TEST_SUITE_P(StartUpAndFights, FaultsTest, testing::ValuesIn(ROWS), FaultRowName);

} // namespace

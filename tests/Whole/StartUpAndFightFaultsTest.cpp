#include "../WorldMap/WorldMapFixture.h"
#include "FaultsFixture.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Screens/JailScreen.h"

// The scripts of the start-up and of the fights.

namespace {

using Tests::FaultRow;
using Tests::FaultsFixture;

void StartUp(FaultsFixture& test)
{
    test.Launch();
}

void Attack(FaultsFixture& test)
{
    test.Enter("BattleBtn", "OpponentsScreen");
    test.ClickOn("ButtonTextfield");
}

void GoOnARaid(FaultsFixture& test)
{
    test.Enter("RaidsBtn", "RaidsScreen");
    test.ClickOn("ButtonTextfield");
}

void RunTheGauntlet(FaultsFixture& test)
{
    test.Enter("GuantletBtn", "GuantletScreen");
    test.ClickOn("ButtonTextfield");
}

void BuyRaidAttempts(FaultsFixture& test)
{
    test.Enter("RaidsBtn", "RaidsScreen");
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

void BuyGauntletAttempts(FaultsFixture& test)
{
    test.Enter("GuantletBtn", "GuantletScreen");
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

void RaiseAHolding(FaultsFixture& test)
{
    test.Enter("EmpireBtn", "EmpireScreen");
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

void LoseAFight(FaultsFixture& test)
{
    test.Rest();
    Attack(test);
    test.FightToTheEnd(false);
}

/// Each fight of the catalogue has more attempts left than a row takes.
void AttemptEveryFight(StandIn::Counts& attempts)
{
    for (StandIn::Id fight = 1; fight <= 20; ++fight)
        attempts[fight] = 99;
}

void LoseARaid(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) { AttemptEveryFight(account.raidAttempts); });
    GoOnARaid(test);
    test.FightToTheEnd(false);
}

void LoseTheGauntlet(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) { AttemptEveryFight(account.gauntletAttempts); });
    test.Rest();
    RunTheGauntlet(test);
    test.FightToTheEnd(false);
}

/// On the map, a crop of one offered to the first buyer, whose risk meets the cops on that roll.
void SellOne(FaultsFixture& test, int roll)
{
    test.ChangeOnTheServer([](StandIn::Account& account) { account.purrweed = 1000; });
    test.Enter("WorldMapBtn", "WorldMapScreen");
    Tests::NextRoll(roll);
    test.ClickOn("pin1");
    test.ConfirmAll();
}

void SellACrop(FaultsFixture& test)
{
    SellOne(test, 100);
}

void MeetTheCops(FaultsFixture& test)
{
    test.Rest();
    SellOne(test, 1);
}

void FightTheCops(FaultsFixture& test)
{
    MeetTheCops(test);
    test.ClickOn("attackBtn");
}

void BeatTheCops(FaultsFixture& test)
{
    FightTheCops(test);
    test.FightToTheEnd(true);
}

void LoseToTheCops(FaultsFixture& test)
{
    FightTheCops(test);
    test.FightToTheEnd(false);
}

void FleeFromTheCops(FaultsFixture& test)
{
    MeetTheCops(test);
    test.ClickOn("fleeBtn");
}

/// The game started again with the player in jail for that term, on the jail screen as start-up shows it.
void GoToJail(FaultsFixture& test, StandIn::Time term)
{
    test.ChangeOnTheServer([&test, term](StandIn::Account& account) {
        account.jailedUntil = test.StandInNow() + term;
        account.bail = 30;
    });
    test.StartAgain();
    FaultsFixture::SeeEveryNote();
    BosswickCom::ScreenManager::Instance().changeScene(*Platform::New<BosswickCom::JailScreen>());
    test.Host().Wait(0);
}

/// The countdown runs out, a second after it shows zero, and the release goes out; after a failed one, the screen
/// asks again.
void SitOutTheTerm(FaultsFixture& test)
{
    if (test.Shows("JailScreen"))
        return test.Host().Wait(16'000);
    GoToJail(test, StandIn::MINUTE);
    test.AdvanceStandIn(StandIn::MINUTE * 1000);
    test.Host().Wait(62'000);
}

void BuyOut(FaultsFixture& test)
{
    if (!test.Shows("JailScreen"))
        GoToJail(test, StandIn::HOUR);
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

// "JailAccount.php" has no row: only the mobile exit sends it, on its way out, and nothing reads its reply.
const FaultRow ROWS[] = {
    {"LocaleXML/en.xml", "", "", "", StartUp, "", true, true},
    {"GetGameData.php", "", "GameData_Complete: ", "GameData_Complete: ", StartUp, "", false, true},
    {"AccountInfo.php", "AccountManager.AccountInfo_Failed: ", "", "AccountInfo_Complete: ", StartUp, "", false, true},
    {"SelectBattleData.php", "", "", "BattleData_Complete: ", Attack, "BattleScreen"},
    {"SelectRaidWaves.php", "RaidsManager.RaidWaves_Failed: ", "", "RaidWaves_Complete: ", GoOnARaid,
     "RaidBattleScreen"},
    {"SelectGauntletBattleData.php", "GauntletBattleInfo_Failed: ", "", "GauntletBattleInfo_Complete: ", RunTheGauntlet,
     "BattleScreen"},
    {"AddRaidAttempts.php", "RaidsManager.AddRaidAttempts_Failed: ", "",
     "RaidsManager.AddRaidAttempts_Failed: ", BuyRaidAttempts, "RaidsScreen"},
    {"AddGauntletAttempts.php", "GuantletManager.AddGuantletAttempts_Failed: ", "",
     "GuantletManager.AddGuantletAttempts_Failed: ", BuyGauntletAttempts, "GuantletScreen"},
    {"UpdateAccountPerks.php", "MiniGamesManager.MiniGameAddAttempts_Failed: ", "",
     "MiniGamesManager.MiniGameAddAttempts_Failed: ", RaiseAHolding, "EmpireScreen"},
    {"BattleComplete.php", "BattleManager.BattleResults_Failed: ", "",
     "BattleManager.BattleResults_Failed: ", LoseAFight, "ResultsScreen"},
    {"RaidComplete.php", "RaidsManager.RaidResults_Failed: ", "", "RaidsManager.RaidResults_Failed: ", LoseARaid,
     "ResultsScreen"},
    {"GauntletComplete.php", "BattleManager.BattleResults_Failed: ", "",
     "BattleManager.BattleResults_Failed: ", LoseTheGauntlet, "ResultsScreen"},
    {"SellPurrweed.php", "", "", "", SellACrop, "ResultsScreen"},
    {"SelectCopBattleData.php", "", "", "BattleData_Complete: ", FightTheCops, "BattleScreen"},
    {"BattleCopComplete.php", "BattleManager.BattleResults_Failed: ", "BattleManager.BattleCopResults_Complete: ",
     "BattleManager.BattleCopResults_Complete: ", BeatTheCops, "ResultsScreen"},
    {"FleeFromCops.php", "FleeFromCops_Failed: ", "FleeFromCops_Failed: ", "FleeFromCops_Failed: ", FleeFromTheCops,
     "NoticeScreen"},
    {"RemoveJailedAccount.php", "LeaveJail_Failed: ", "LeaveJail_Failed: ", "LeaveJail_Failed: ", SitOutTheTerm, "",
     false, false, "JailScreen"},
    {"RemoveJailedAccountWithGoldfish.php", "LeaveJail_Failed: ", "LeaveJail_Failed: ", "LeaveJail_Failed: ", BuyOut,
     "", false, false, "JailScreen"},
};

// Only a lost fight reads the jail from the results of a fight against the cops.
const FaultRow LOST_TO_THE_COPS[] = {
    {"BattleCopComplete.php", "", "", "", LoseToTheCops, "JailScreen"},
};

} // namespace

std::span<const Tests::FaultRow> Tests::StartUpAndFightRows()
{
    return ROWS;
}

std::span<const Tests::FaultRow> Tests::LostToTheCopsRows()
{
    return LOST_TO_THE_COPS;
}

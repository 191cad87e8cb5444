#include "FaultsFixture.h"

#include "../Squad/SquadView.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/UI/TutorialManager.h"
#include "platform/Display/StageView.h"

#include <set>
#include <string>

// The scripts of the sign-in, of a new player's first steps and of the town.

namespace {

using BosswickCom::LeftButtonsUI;
using BosswickCom::TutorialManager;
using Tests::FaultRow;
using Tests::FaultsFixture;

void StartUp(FaultsFixture& test)
{
    test.Launch();
}

void TypeAName(FaultsFixture& test, const std::string& name)
{
    test.ClickOn("nameInputTf");
    test.Host().Send(Platform::Input::Text{name});
    test.ClickOn("confirmBtn");
}

/// On the character selection screen of a player who has no character yet, chooses a cat and a name. The player
/// asks for the same name again after a fault: the server may have made the character before its reply was lost.
void CreateACharacter(FaultsFixture& test)
{
    static int characters = 0;
    if (test.Shows("GamePlayingScreen")) {
        test.ChangeOnTheServer([](StandIn::Account& account) { account.name.clear(); });
        test.Launch();
        test.Host().Wait(1500);
        ++characters;
    }
    test.ClickOn("WantedPoster");
    test.Host().Wait(500);
    TypeAName(test, "Rex " + std::to_string(characters));
}

void EndTheTutorial(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) { account.isTutorialComplete = false; });
    test.ComeBackToTown();
    FaultsFixture::SeeEveryNote(&TutorialManager::FriendsComplete);
    const auto& bar = Platform::Cast<Platform::Sprite>(*Platform::StageView().Find("SquadMembersUI"));
    test.Host().Click(Tests::SquadView::Middle(Platform::Cast<Platform::Sprite>(bar.ChildAt(0)).ChildAt(0)));
    test.Host().Wait(500);
    test.ClickOn("goBtn");
}

void WaitForThePayout(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) { account.harvestAt = 0; });
    test.ComeBackToTown();
}

void FinishTheHarvest(FaultsFixture& test)
{
    const auto& panel = Platform::Cast<Platform::Sprite>(*Platform::StageView().Find("HarvestTimeUI"));
    for (const Platform::DisplayObject* part : Tests::SquadView::PartsOf(panel))
        if (part->ClassName() == "PlusButton")
            test.Host().Click(Tests::SquadView::Middle(*part));
    test.Host().Wait(500);
    test.ClickOn("confirmBtn");
}

void Rename(FaultsFixture& test)
{
    test.ClickOn("renameBtn");
    test.Host().Wait(500);
    test.ClickOn("confirmBtn");
    test.Host().Wait(500);
    // A new name each time, so that none is taken by the player's own earlier one.
    static int names = 0;
    TypeAName(test, "Max " + std::to_string(++names));
}

/// Opens the stats window of a player with points to spend.
void OpenTheStats(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) {
        account.level = 10;
        account.spentPoints = {};
    });
    test.ComeBackToTown();
    test.ClickOn("statsBtn");
    test.Host().Wait(500);
}

void SpendAPoint(FaultsFixture& test)
{
    OpenTheStats(test);
    test.ClickOn("healthPlusBtn");
    test.ClickOn("saveSettingBtn");
}

void ResetTheStats(FaultsFixture& test)
{
    OpenTheStats(test);
    test.ClickOn("resetBtn");
    test.Host().Wait(500);
    test.ClickOn("confirmBtn");
}

/// From a town in which the player has checked in on those days of the month, and claimed no reward yet.
void OpenTheCheckIns(FaultsFixture& test, const std::set<int>& days)
{
    test.ChangeOnTheServer([&days](StandIn::Account& account) {
        account.month.checkIns = days;
        account.month.claimedRewards.clear();
    });
    test.ComeBackToTown();
    test.ClickOn(LeftButtonsUI::CHECK_IN_BTN);
    test.Host().Wait(500);
}

void CheckIn(FaultsFixture& test)
{
    OpenTheCheckIns(test, {});
    test.ClickOn("checkInBtn");
}

void ClaimACheckInReward(FaultsFixture& test)
{
    OpenTheCheckIns(test, {1, 2, 3});
    test.ClickOn("ButtonTextfield");
}

/// The rank reward's window stays open after a failed claim; otherwise a new town opens it.
void ClaimTheRankReward(FaultsFixture& test)
{
    if (!test.Shows("RankRewardsWindow")) {
        // The town opens its windows only once the tutorial is done.
        test.ChangeOnTheServer([](StandIn::Account& account) {
            account.isTutorialComplete = true;
            account.rankRewardAt = 0;
        });
        test.StartAgain();
        FaultsFixture::SeeEveryNote();
        test.ShowMain();
        test.Host().Wait(1000);
    }
    test.ClickOn("claimBtn");
}

/// Opens the daily rewards of a player who has done every task many times over today.
void OpenTheDailies(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) {
        for (const char* type : {"BuyTool", "Sell", "BuyWeapon", "Lottery", "WinFight", "Raid", "Gauntlet", "Invite"})
            account.today.deeds[type] = 1000;
        account.today.claimedTasks.clear();
    });
    test.ComeBackToTown();
    test.ClickOn(LeftButtonsUI::REWARDS_BTN);
    test.Host().Wait(500);
}

void ClaimADailyReward(FaultsFixture& test)
{
    OpenTheDailies(test);
    test.ClickOn("ButtonTextfield");
}

void ClaimAllDailyRewards(FaultsFixture& test)
{
    OpenTheDailies(test);
    test.ClickOn("claimAllBtn");
}

void EnterTheLottery(FaultsFixture& test)
{
    test.ClickOn(LeftButtonsUI::LOTTERY_BTN);
    test.Host().Wait(500);
    test.ClickOn("enterLottoBtn");
    test.ConfirmAll();
}

void BuyAPotion(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) { account.stamina = 0; });
    test.ComeBackToTown();
    test.ClickOn(LeftButtonsUI::STA_SHOP__BTN);
    test.Host().Wait(500);
    test.ClickOn("BuyBtnGoldfish");
    test.Host().Wait(500);
    test.ConfirmAll();
}

const FaultRow ROWS[] = {
    {"/me", "", "", "", StartUp, "", false, true},
    {"/friends", "", "", "", StartUp, "", false, true},
    {"/invitable_friends", "", "", "", StartUp, "", false, true},
    {"InsertAccount.php", "", "", "AccountInsert_Complete: ", CreateACharacter, "GamePlayingScreen", false, false, ""},
    {"CheckDuplicateName.php", "", "", "", CreateACharacter, "GamePlayingScreen", true, false, ""},
    {"TutorialComplete.php", "AccountManager.AccountTutorial_Failed: ", "",
     "AccountTutorial_Complete: ", EndTheTutorial, ""},
    {"UpdatePurrweedAndPayTime.php", "", "", "", WaitForThePayout, ""},
    {"FinishPurrweedHarvest.php", "", "", "", FinishTheHarvest, ""},
    {"AccountRename.php", "AccountManager.AccountRename_Failed: ", "", "AccountRename_Complete: ", Rename, ""},
    {"AllocateStats.php", "", "", "", SpendAPoint, "StatsWindow"},
    {"ResetStats.php", "", "", "", ResetTheStats, "StatsWindow"},
    {"CheckIn.php", "CheckInWindow.CheckIn_Failed: ", "CheckInWindow.CheckIn_Failed: ",
     "CheckInWindow.CheckIn_Failed: ", CheckIn, "CheckInWindow"},
    {"ClaimCheckInReward.php", "CheckInWindow.RewardsClaim_Failed: ", "",
     "CheckInWindow.RewardsClaim_Failed: ", ClaimACheckInReward, "CheckInWindow"},
    {"ClaimRankReward.php", "Claim_Reward_Failed: ", "", "Claim_Reward_Failed: ", ClaimTheRankReward, ""},
    {"ClaimDailyReward.php", "DailiyRewardsManager.Rewards_Failed: ", "",
     "DailiyRewardsManager.Rewards_Failed: ", ClaimADailyReward, "DailyRewardsWindow"},
    {"ClaimAllDailyRewards.php", "DailiyRewardsManager.Rewards_Failed: ", "",
     "DailiyRewardsManager.Rewards_Failed: ", ClaimAllDailyRewards, "DailyRewardsWindow"},
    {"LotteryEntry.php", "LotteryWindow.Entry_Failed: ", "", "LotteryWindow.Entry_Failed: ", EnterTheLottery,
     "LotteryWindow"},
    {"BuyPotion.php", "", "", "", BuyAPotion, "StaminaShopWindow"},
};

} // namespace

std::span<const Tests::FaultRow> Tests::TownRows()
{
    return ROWS;
}

/*
 * Drives the opponents, raids and gauntlet screens from a new player's town, the way a player
 * reaches them. The constructor shows the town, `Enter` opens a screen from its town button, and
 * `Start` presses a card's button and waits out the loading window. The fight tests then read the
 * mode and squads from `BattleManager`, which tells a battle, a raid and a gauntlet apart even
 * where two of them share a screen. The last test fills the managers with oversized values before
 * any screen opens, and takes pictures of the result.
 */
#include "../Shell/TownFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/UI/TutorialManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// A new player's town on the stand-in, who has seen every note of the tutorial in this run.
struct SelectionInTownTest : TownFixture
{
    SelectionInTownTest()
    {
        // The notes must count as seen before the town shows, so that the tutorial does not come
        // between the tests and the buttons.
        SeeEveryNote();
        ShowMain();
    }

    /// Presses the first button of that clip, and waits for the fight to load and its screen to roll in.
    void Start(std::string_view button)
    {
        ClickOn(button);
        // A fatal failure here ends only `Start`, not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(Shows("LoadingWindow"));
        Host().Wait(1500);
        EXPECT_FALSE(Shows("LoadingWindow"));
    }

    /// Amounts and names as long as the game must show tidily.
    static void MakeEverythingLong()
    {
        // The level is passed back unchanged: only the amounts grow, so the cards asking for level
        // 1 and those asking for level 123456789 stay on different sides of it.
        MakeRich(AccountManager::Instance().Account()->Stats().Level(), 123456789);
        List opponents;
        // Seven are enough to need a second page, which the test turns to. The first name is a
        // single word of 15 letters with no space to break at, the others have spaces; the ranks
        // run from 123456781 to 123456787.
        for (int id = 1; id <= 7; ++id)
            opponents.push_back(Record{{"id", id},
                                       {"name", id == 1 ? "Bartholomewcats" : "Whiskers Maximilian von Purrington"},
                                       {"level", 123456789},
                                       {"attack", 123456789},
                                       {"defense", 987654.25},
                                       {"rank", 123456780 + id},
                                       {"cat_idFK", id}});
        OpponentsManager::Instance().ResetOpponents(Value(opponents));
        // Three kinds of card: one with long numbers throughout, one whose level is out of reach,
        // and one that is unlocked but has no attempts left.
        RaidsManager::Instance().ResetRaids(Json::Parse(R"([
            {"id": 1, "name_id": "SewerRatsText", "enemy_type": "Rat", "number_of_waves": 123456789, "lvl_unlocked": 1,
             "highest_wave": 123456789, "attempts_cost": 123456789, "attempts": 123456789, "totalPurrweed": 123456789},
            {"id": 2, "name_id": "GoblinWoodsText", "enemy_type": "Goblin", "number_of_waves": 100,
             "lvl_unlocked": 123456789, "highest_wave": 1, "attempts_cost": 40, "attempts": 0, "totalPurrweed": 9000},
            {"id": 3, "name_id": "CastleSiegeText", "enemy_type": "Knight", "number_of_waves": 100, "lvl_unlocked": 1,
             "highest_wave": 1, "attempts_cost": 60, "attempts": 0, "totalPurrweed": 100}])"));
        // The same three kinds as the raids. The level key is spelled `lvlUnlocked` here and
        // `lvl_unlocked` there, so rows cannot be copied from one list to the other.
        GauntletManager::Instance().ResetGauntlets(Json::Parse(R"([
            {"id": 1, "number_of_bosswicks": 123456789, "lvlUnlocked": 1, "stamina_cost": 123456789,
             "attempts_cost": 123456789, "attempts": 123456789},
            {"id": 2, "number_of_bosswicks": 5, "lvlUnlocked": 123456789, "stamina_cost": 30, "attempts_cost": 50,
             "attempts": 3},
            {"id": 3, "number_of_bosswicks": 8, "lvlUnlocked": 1, "stamina_cost": 50, "attempts_cost": 80,
             "attempts": 0}])"));
    }
};

TEST_F(SelectionInTownTest, AnAttackLoadsBothSquadsAndRollsOverToTheBattle)
{
    Enter("BattleBtn", "OpponentsScreen");
    Shot("opponents");
    Start("ButtonTextfield");
    EXPECT_TRUE(Shows("BattleScreen"));
    EXPECT_FALSE(Shows("OpponentsScreen"));
    EXPECT_EQ(BattleManager::Instance().Mode(), BattleManager::BATTLE_MODE);
    EXPECT_TRUE(BattleManager::Instance().Attacker());
    EXPECT_TRUE(BattleManager::Instance().Defender());
}

TEST_F(SelectionInTownTest, GoOnARaidLoadsItsWaveAndRollsOverToTheRaid)
{
    Enter("RaidsBtn", "RaidsScreen");
    Shot("raids");
    Start("ButtonTextfield");
    EXPECT_TRUE(Shows("RaidBattleScreen"));
    EXPECT_EQ(BattleManager::Instance().Mode(), BattleManager::RAID_MODE);
    EXPECT_FALSE(BattleManager::Instance().DefenderSquad().empty());
}

TEST_F(SelectionInTownTest, GoOnAGauntletSetsUpItsFirstBossAndRollsOverToTheBattle)
{
    Enter("GuantletBtn", "GuantletScreen");
    Shot("gauntlet");
    Start("ButtonTextfield");
    EXPECT_TRUE(Shows("BattleScreen"));
    EXPECT_EQ(BattleManager::Instance().Mode(), BattleManager::GAUNTLET_MODE);
    EXPECT_TRUE(BattleManager::Instance().Defender());
}

TEST_F(SelectionInTownTest, BuyingARaidAttemptOnTheStandInAddsItToTheCard)
{
    Enter("RaidsBtn", "RaidsScreen");
    const std::uint32_t attempts = RaidsManager::Instance().GetRaid("1")->Attempts();
    ClickOn("BuyBtnGoldfish");
    ClickOn("confirmBtn");
    // The purchase takes two confirmations, one after the other, both on a button of the same
    // name.
    ClickOn("confirmBtn");
    Host().Wait(500);
    EXPECT_EQ(RaidsManager::Instance().GetRaid("1")->Attempts(), attempts + 1);
    // The manager's number alone would not show that the card was redrawn, so the text is looked
    // for too.
    EXPECT_TRUE(Shows("\"Tries: " + std::to_string(attempts + 1) + "\""));
}

TEST_F(SelectionInTownTest, LongNamesAndNineDigitAmountsStayOnTheirCards)
{
    MakeEverythingLong();
    Enter("BattleBtn", "OpponentsScreen");
    Host().Wait(2000);
    Shot("opponents-long");
    ClickOn("nextPage");
    Shot("opponents-page-2");
    ClickOn("BackArrow");
    // The roll back has to end before the next `Enter`, which needs the town's own buttons.
    Host().Wait(1100);
    Enter("RaidsBtn", "RaidsScreen");
    Host().Wait(2000);
    Shot("raids-long");
    ClickOn("BackArrow");
    Host().Wait(1100);
    Enter("GuantletBtn", "GuantletScreen");
    Host().Wait(2000);
    Shot("gauntlet-long");
    EXPECT_TRUE(Shows("GuantletScreen"));
}

} // namespace

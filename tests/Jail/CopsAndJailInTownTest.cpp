#include "../Shell/TownFixture.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Screens/JailScreen.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/CopRiskWindow.h"
#include "game/Windows/WindowManager.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// A new player's town on the stand-in, where the test brings on the cops as a sale would.
struct CopsAndJailInTownTest : TownFixture
{
    CopsAndJailInTownTest()
    {
        SeeEveryNote();
        ShowMain();
        Host().Wait(1000);
    }

    ~CopsAndJailInTownTest() override { BattleManager::Instance().RemoveAllSquadMembers(); }

    /// The first cop of the catalogue catches the player selling, and the player fights.
    void FightTheCops()
    {
        WindowManager::Instance().CreateWindow(*New<CopRiskWindow>(CopsManager::Instance().Cops().front(), 10));
        Host().Wait(600);
        Shot("cop-risk");
        ClickOn("attackBtn");
        // A failed assertion here ends just this helper; the test goes on and fails at its own
        // checks.
        ASSERT_TRUE(Shows("LoadingWindow"));
        Host().Wait(1500);
        ASSERT_TRUE(Shows("BattleScreen"));
    }

    /// Every fighter of the squad is a blow from death.
    static void Weaken(Catalogue<BattleMember>& squad)
    {
        // The side that is weakened loses: the attackers are the player's squad, the defenders the
        // cops. It has to be done once the battle screen shows, when both squads are filled.
        for (const Ref<BattleMember>& fighter : squad)
            fighter->Health(1);
    }

    bool WaitFor(std::string_view target)
    {
        // Gives up after 300'000 milliseconds, five minutes, so a fight may take its natural
        // course without a test hanging forever.
        return Host().WaitUntil([&] { return Shows(target); }, 300'000);
    }
    static const BosswickAccount& Account() { return *AccountManager::Instance().Account(); }
};

TEST_F(CopsAndJailInTownTest, ALostFightJailsThePlayerUntilTheTermIsWaitedOutAndThenTheTownComes)
{
    FightTheCops();
    Weaken(BattleManager::Instance().AttackerSquad());
    ASSERT_TRUE(WaitFor("JailScreen"));
    ASSERT_TRUE(Account().Jail());
    EXPECT_TRUE(Account().Jail()->LeaveTime());
    Host().Wait(1000);
    Shot("jail");

    AdvanceStandIn(60'000);
    ASSERT_TRUE(WaitFor("GamePlayingScreen"));
    EXPECT_FALSE(Shows("JailScreen"));
    EXPECT_FALSE(Account().Jail());
}

TEST_F(CopsAndJailInTownTest, AWonFightShowsItsResultsAndThenTheOpponents)
{
    FightTheCops();
    Weaken(BattleManager::Instance().DefenderSquad());
    ASSERT_TRUE(WaitFor("ResultsScreen"));
    // The loot of a first fight is worth a level, whose windows come over the results once they are counted.
    for (int second = 0; second < 20; ++second) {
        // The loop runs all twenty rounds instead of stopping at the first quiet one, because the
        // windows come at a moment the test cannot tell, and more than one may come. One left open
        // would lie over the continue button.
        Host().Wait(1000);
        if (Shows("LevelUpScreen") || Shows("StatsScreen")) {
            Host().Wait(1500); // Once it has come down.
            ClickOn("closeBtn");
        }
    }
    Shot("cop-results");
    ClickOn("continueBtn");
    Host().Wait(1200);
    EXPECT_TRUE(Shows("OpponentsScreen"));
    // Passes both when the account has no jail entry and when it has one that says the player is
    // free.
    EXPECT_FALSE(Account().Jail() && Account().Jail()->IsInJail());
}

TEST_F(CopsAndJailInTownTest, FleeingCostsWhatTheServerTakesAndTheNoticeSaysHowMuch)
{
    // A copy, whereas "after" below is a reference: the flight changes the account, and a
    // reference taken here would show the new figures, with every difference 0.
    const BosswickCurrency before = Account().Stats().Currency();
    WindowManager::Instance().CreateWindow(*New<CopRiskWindow>(CopsManager::Instance().Cops().front(), 10));
    Host().Wait(600);
    ClickOn("fleeBtn");
    Host().Wait(600);
    EXPECT_FALSE(Shows("CopRiskScreen"));
    Shot("flee");
    const BosswickCurrency& after = Account().Stats().Currency();
    // Each amount is cut to a whole number before the subtraction, as the notice does it;
    // subtracting first could come out one lower.
    const auto cash = static_cast<std::uint32_t>(before.Cash()) - static_cast<std::uint32_t>(after.Cash());
    EXPECT_GT(cash, 0U);
    EXPECT_TRUE(Shows("\"You gave Rookie Mittens the slip, but dropped " + std::to_string(cash) + " cash and " +
                      std::to_string(before.Purrweed() - after.Purrweed()) + " purrweed on the way.\""));
    EXPECT_TRUE(Shows("GamePlayingScreen")) << "No change of screen.";
}

TEST_F(CopsAndJailInTownTest, ABuyOutLeadsFromTheJailToTheTown)
{
    FightTheCops();
    Weaken(BattleManager::Instance().AttackerSquad());
    ASSERT_TRUE(WaitFor("JailScreen"));
    Host().Wait(1000);
    // The price is the server's to set, so the test keeps the old amount and asks merely that it
    // has gone down.
    const std::uint32_t goldfish = Account().Stats().Currency().GoldFish();
    ClickOn("BuyBtnGoldfish");
    ClickOn("confirmBtn");
    ASSERT_TRUE(WaitFor("GamePlayingScreen"));
    EXPECT_FALSE(Account().Jail());
    EXPECT_LT(Account().Stats().Currency().GoldFish(), goldfish);
}

} // namespace

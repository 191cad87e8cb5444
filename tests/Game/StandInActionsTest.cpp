#include "tests/Support/StandInGameTest.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/LotteryManager.h"
#include "game/Managers/MailManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Managers/ScreenRequests.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Managers/ShopManager.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/Managers/WeaponsManager.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct StandInActionsTest : StandInGameTest
{
    // The account is fetched again on each call, so no test holds on to one while replies come in.
    static BosswickAccount& Account() { return *AccountManager::Instance().Account(); }
    static const AccountStats& Stats() { return Account().Stats(); }
    // The id and token of the current account, which the requests built here start from.
    static Record Caller() { return {{"id", Account().ID()}, {"token", Account().Token()}}; }
    // Lays the extra fields over the id and token, so a key of the same name would replace them.
    // With petId "2" the result has three fields: id, token and petId.
    static Record Caller(const Record& more)
    {
        Record all = Caller();
        for (const auto& [key, value] : more)
            all.Set(key, value);
        return all;
    }

    /// Sends one action, and tells which of its callbacks came.
    template <class Send>
    std::string Outcome(const Send& send)
    {
        // Both callbacks are handed over, so the result is "done", "failed", or an empty text when
        // neither ran.
        send(Note("done"), Note("failed"));
        Host().Wait(0);
        // Reading the trail also empties it, so one test can call this several times without
        // seeing older notes.
        return Trail();
    }
};

TEST_F(StandInActionsTest, TheGameDataFillsEveryCatalogueAndTheClock)
{
    // Catalogues with an exact count here must be complete, as one row dropped while loading
    // changes the number. The others just have to hold something.
    EXPECT_EQ(CatsManager::Instance().GetCatsArray().size(), 28U);
    EXPECT_EQ(AbilitiesManager::Instance().Abilities().size(), 6U);
    EXPECT_EQ(CopsManager::Instance().Cops().size(), 6U);
    EXPECT_EQ(PetsManager::Instance().Pets().size(), 8U);
    EXPECT_EQ(WeaponsManager::Instance().Weapons().size(), 40U);
    EXPECT_FALSE(OpponentsManager::Instance().OpponentsArray().empty());
    EXPECT_FALSE(ShopManager::Instance().ShopItems().empty());
    EXPECT_FALSE(RaidsManager::Instance().Raids().empty());
    EXPECT_FALSE(GauntletManager::Instance().Gauntlets().empty());
    EXPECT_FALSE(DailyRewardsManager::Instance().DailyRewards().empty());
    EXPECT_EQ(SquadMembersManager::Instance().SelectableSquadMember().size(), 3U);
    EXPECT_TRUE(LotteryManager::Instance().LotteryInfo());
    // The game's clock must take the host's start date, not the real time, for results to repeat.
    EXPECT_EQ(ServerTimeManager::Instance().CurrDate().Time(), Hosts::HeadlessHost::START_DATE);

    // The account was made on the first load; the second finds it.
    StartRun();
    LoadGame();
    EXPECT_EQ(Account().Name(), "Tom Tabby");
    EXPECT_THAT(TakePaths(), IsEmpty());
}

TEST_F(StandInActionsTest, TheAccountsOwnActions)
{
    AccountManager& accounts = AccountManager::Instance();
    // The id is a number on the account but text in the call. The pet the account already has is
    // accepted, while pet 8 is refused.
    const std::string owned = std::to_string(Account().PetID());
    EXPECT_EQ(Outcome([&](auto done, auto failed) { accounts.SetAccountPet(owned, done, failed); }), "done");
    EXPECT_EQ(Outcome([&](auto done, auto failed) { accounts.SetAccountPet("8", done, failed); }), "failed");
    // A new name costs more goldfish than a new player has.
    accounts.RenameAccount(Caller({{"name", "Tom Tabbycat"}}), Note("renamed"));
    Host().Wait(0);
    // The rename takes a single callback, which a refusal does not call. The failure shows in the
    // log and in the unchanged name.
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(Account().Name(), "Tom Tabby");
    // Both refusals are listed in the order they happened, and just the start of each line is
    // matched, not the server's reason.
    EXPECT_THAT(TakeStandInLog(), ElementsAre(testing::HasSubstr("AccountManager.AccountPet_Failed: "),
                                              testing::HasSubstr("AccountManager.AccountRename_Failed: ")));

    // The failed rename left its callback, which the next account reply calls, as any account reply does.
    accounts.SetTutorialComplete();
    Host().Wait(0);
    EXPECT_TRUE(Account().isTutorialComplete());
    // The waiting callback runs once: the stats request below no longer adds "renamed" to the
    // trail.
    EXPECT_EQ(Trail(), "renamed");
    // The listener writes to the same trail, so "stats" alone shows that the callback ran and that
    // the event did not reach the listener.
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, Hear("changed"));
    accounts.GetAccountStats(Note("stats"));
    Host().Wait(0);
    EXPECT_EQ(Trail(), "stats");
}

TEST_F(StandInActionsTest, PetsAndHoldingsAreBought)
{
    PetsManager& pets = PetsManager::Instance();
    const std::string owned = std::to_string(Account().PetID());
    // The level is noted as a plain number before the upgrade, to be compared with a fresh lookup
    // after it.
    const std::uint32_t level = pets.GetPet(owned)->Level();
    EXPECT_EQ(Outcome([&](auto done, auto failed) {
                  pets.UpgradePet(Caller({{"petId", owned}, {"quantity", 1}}), done, failed);
              }),
              "done");
    EXPECT_EQ(pets.GetPet(owned)->Level(), level + 1);

    // Pet 2 is offered from level 5 on.
    EXPECT_EQ(Outcome([&](auto done, auto failed) {
                  pets.UnlockPet(Caller({{"petId", "2"}}), done, failed);
              }),
              "failed");
    // Taken here so that the refused unlock is accounted for and shown to be the one failure so
    // far.
    EXPECT_THAT(TakeStandInLog(), ElementsAre(testing::HasSubstr("PetsManager.UnlockPet_Failed: ")));

    EmpireManager& empire = EmpireManager::Instance();
    // Noted before the purchase. The test just asks that goldfish went down, so it does not depend
    // on the price.
    const std::uint32_t goldfish = Stats().Currency().GoldFish();
    empire.UpdateAccountPerks(Note("upgraded"), Caller({{"empireId", "1"}, {"quantity", 1}}));
    Host().Wait(0);
    EXPECT_EQ(Trail(), "upgraded");
    // A new player's holding starts at level 0, so buying one level gives 1.
    EXPECT_EQ(empire.GetEmpireItem("1")->CurrentLevel(), 1U);
    EXPECT_LT(Stats().Currency().GoldFish(), goldfish);
}

TEST_F(StandInActionsTest, AFightAgainstAPlayerIsSetUpAndItsResultsSent)
{
    BattleManager& battle = BattleManager::Instance();
    // The id is copied, so it stays valid whatever the replies do to the list of opponents.
    const std::string opponent = OpponentsManager::Instance().OpponentsArray().front()->ID();
    EXPECT_EQ(Outcome([&](auto done, auto failed) { battle.GetBattleData(Account().ID(), opponent, done, failed); }),
              "done");
    // Both fighters are asserted because the defender is used right after.
    ASSERT_TRUE(battle.Attacker());
    ASSERT_TRUE(battle.Defender());
    EXPECT_EQ(battle.Defender()->ID(), opponent);

    // The reply is written here through a reference while the host waits, so this variable has to
    // outlive the Wait below.
    Value results;
    battle.DoBattleResults(true, Callback<const Value&>::Unowned([&](const Value& reply) { results = reply; }),
                           Note("failed"));
    Host().Wait(0);
    // The success callback fills the results and leaves no note, so an empty trail means that the
    // failure callback did not run.
    EXPECT_EQ(Trail(), "");
    EXPECT_TRUE(results["BattleResults"][0]["expGain"].ToNumber() > 0);
    // An empty mode shows that the battle manager has closed this fight once its results are in.
    EXPECT_EQ(battle.Mode(), "");
    // The battle manager is shared, so the squads are cleared at the end of the test.
    battle.RemoveAllSquadMembers();
}

TEST_F(StandInActionsTest, ARaidStartsWithItsWavesAndEndsWithItsResults)
{
    RaidsManager& raids = RaidsManager::Instance();
    BattleManager& battle = BattleManager::Instance();
    const std::string raid = raids.Raids().front()->ID();
    EXPECT_EQ(Outcome([&](auto done, auto failed) { battle.GetRaidBattleData(Account().ID(), raid, done, failed); }),
              "done");
    // One reply fills two managers: the waves belong to the raids, the defending squad to the
    // battle.
    EXPECT_FALSE(raids.Waves().empty());
    EXPECT_FALSE(battle.DefenderSquad().empty());

    Value results;
    raids.GetRaidResults(Callback<const Value&>::Unowned([&](const Value& reply) { results = reply; }), Note("failed"));
    Host().Wait(0);
    EXPECT_TRUE(Reply::Holds(results, "RaidResults"));
    // Fetching the results also ends the raid, so none is active any more.
    EXPECT_FALSE(raids.ActiveRaid());
    raids.RemoveAllWaves();
    battle.RemoveAllSquadMembers();

    // Attempts are compared with the count before the purchase, because the raid just fought may
    // have used some.
    const std::uint32_t attempts = raids.GetRaid(raid)->Attempts();
    raids.AddRaidAttempts(Caller({{"raidId", raid}, {"quantity", 2}}), Note("bought"));
    Host().Wait(0);
    EXPECT_EQ(Trail(), "bought");
    EXPECT_EQ(raids.GetRaid(raid)->Attempts(), attempts + 2);
}

TEST_F(StandInActionsTest, AGauntletRunsBossByBoss)
{
    GauntletManager& gauntlets = GauntletManager::Instance();
    BattleManager& battle = BattleManager::Instance();
    const std::string gauntlet = gauntlets.Gauntlets().front()->ID();
    EXPECT_EQ(Outcome([&](auto done, auto failed) { gauntlets.GetBattleInfo(gauntlet, done, failed); }), "done");
    const std::size_t bosses = gauntlets.BattleInfoArray().size();
    // This has to stop the test: with no bosses, the unsigned count minus one below would wrap
    // round to a huge number.
    ASSERT_GT(bosses, 0U);
    // Setting up a fight takes one boss off the waiting list, so with 3 bosses 2 would be left.
    EXPECT_TRUE(battle.SetupGauntlet());
    EXPECT_EQ(gauntlets.BattleInfoArray().size(), bosses - 1);

    battle.DoBattleResults(false, Note<const Value&>("sent"), Note("failed"));
    Host().Wait(0);
    EXPECT_EQ(Trail(), "sent");
    // After the lost fight no boss is left waiting, so the run cannot simply go on.
    EXPECT_TRUE(gauntlets.BattleInfoArray().empty());
    battle.RemoveAllSquadMembers();

    EXPECT_EQ(Outcome([&](auto done, auto failed) {
                  gauntlets.AddGauntletAttempts(Caller({{"gauntletId", gauntlet}, {"quantity", 1}}), done, failed);
              }),
              "done");
}

TEST_F(StandInActionsTest, ALostCopFightPutsThePlayerInJail)
{
    // Both screen requests are replaced by notes, so the trail shows which screen the game asks
    // for.
    ScreenRequests::Current().showJail = Note("jail");
    ScreenRequests::Current().showMain = Note("main");
    BattleManager& battle = BattleManager::Instance();
    // The reference is held in a variable because the same cop object is compared with the active
    // one below.
    const Ref<Cop> cop = CopsManager::Instance().Cops().front();
    EXPECT_EQ(Outcome([&](auto done, auto failed) { battle.GetCopBattleData(Account().ID(), cop, 5, done, failed); }),
              "done");
    EXPECT_EQ(battle.ActiveCop(), cop);
    battle.DoBattleResults(false, Note<const Value&>("won"), Note("failed"));
    // The active cop is cleared when the results are sent, before the reply has been waited for.
    EXPECT_FALSE(battle.ActiveCop());
    Host().Wait(0);
    // Neither callback handed over above runs for this loss. The request for the jail screen is
    // the one sign that the reply came.
    EXPECT_EQ(Trail(), "jail");
    ASSERT_TRUE(Account().Jail());
    EXPECT_TRUE(Account().Jail()->IsInJail());
    // Being in jail must come with a time to leave.
    EXPECT_TRUE(Account().Jail()->LeaveTime());
    battle.RemoveAllSquadMembers();
}

TEST_F(StandInActionsTest, LeavingDuringACopFightJailsThePlayer)
{
    BattleManager& battle = BattleManager::Instance();
    const Ref<Cop> cop = CopsManager::Instance().Cops().front();
    // No callbacks are given, as just the started fight matters here. Wait(0) lets it be set up
    // before the player leaves.
    battle.GetCopBattleData(Account().ID(), cop, 5, nullptr, nullptr);
    Host().Wait(0);
    AccountManager::Instance().JailAccount(std::to_string(cop->ID()));
    Host().Wait(0);
    // The jailing is known to the server at this point, but the local account does not change
    // until it is loaded again.
    EXPECT_FALSE(Account().Jail()->IsInJail());
    AccountManager::Instance().GetAccountInfo(Account().ID(), Note("loaded"), nullptr);
    Host().Wait(0);
    EXPECT_EQ(Trail(), "loaded");
    EXPECT_TRUE(Account().Jail()->IsInJail());
    battle.RemoveAllSquadMembers();
}

TEST_F(StandInActionsTest, GiftsAreSentAndClaimsOfTasksThatAreNotDoneAreRefused)
{
    MailManager& mail = MailManager::Instance();
    // Asserted because front() on an empty list is undefined.
    ASSERT_FALSE(mail.MailableFriendsArray().empty());
    const std::string receiver = mail.MailableFriendsArray().front()->ID();
    EXPECT_EQ(Outcome([&](auto done, auto failed) {
                  mail.SendMail(
                      Caller({{"receiver_ids", receiver}, {"friendsIds", "1003,1002,1001"}, {"item_id", "1"}}), done,
                      failed);
              }),
              "done");
    // Whoever was sent a gift must be gone from the list, so the same friend is not offered twice.
    for (const auto& remaining : mail.MailableFriendsArray())
        EXPECT_NE(remaining->ID(), receiver);
    EXPECT_EQ(Outcome([&](auto done, auto failed) { mail.ClaimAllMail(done, failed); }), "done");

    // A new player has done no task yet, so the server refuses the claim.
    DailyRewardsManager& daily = DailyRewardsManager::Instance();
    // States the precondition: with a claimable reward, the refusal below would prove nothing.
    ASSERT_FALSE(daily.RewardIsClaimable());
    const std::string task = daily.DailyRewards().front()->ID();
    EXPECT_EQ(Outcome([&](auto done, auto failed) { daily.ClaimReward(task, done, failed); }), "failed");
    // The manager's name is matched exactly as the log spells it.
    EXPECT_THAT(TakeStandInLog(), ElementsAre(testing::HasSubstr("DailiyRewardsManager.Rewards_Failed: ")));
}

} // namespace

/*
 * Plays whole fights on the battle screens, from the set-up reply through the results and back to
 * the screen the fight was chosen on. A test sets the fight up through the shared managers, shows
 * the screen, which takes its fighters from them, and moves the host's clock until the results
 * script is asked for; then it checks what was sent and answers. Levels, healths and attacks are
 * picked so that the random rolls do not decide the outcome. Other tests disturb that course with
 * replies that cannot be read, fighters without a body or a run that ends during a move, and the
 * last one plays fights drawn from a fixed seed.
 */
#include "BattleFixture.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/RaidBattleScreen.h"
#include "game/Windows/ResultsWindow.h"
#include "platform/Data/Json.h"

#include <cstdlib>
#include <random>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::StartsWith;

/// A fighter's row as the set-up replies carry it, named "Cat ID" unless named; a pet "1" heals `heal` every 5 s.
Record Row(const std::string& id, std::uint32_t level, std::uint32_t health, double attack, double defense,
           double heal = 0, const std::string& name = "")
{
    // The health is also the maximum, so a fighter starts unhurt. Whether there is a pet hangs on
    // `heal` alone: at 0 both pet ids say none. A pet adds no attack or defence, which keeps the
    // damage a matter of the fighter's own numbers.
    return {{"id", id},
            {"name", name.empty() ? "Cat " + id : name},
            {"level", level},
            {"health", health},
            {"maxHealth", health},
            {"attack", attack},
            {"defense", defense},
            {"rank", 20},
            {"cat_idFK", 1},
            {"pet_idFK", heal > 0 ? 1 : 0},
            {"petId", heal > 0 ? "1" : "0"},
            {"petNameId", ""},
            {"petAttack", 0},
            {"petDefense", 0},
            {"petHeal", heal},
            {"petHealCooldown", 5},
            {"petLevel", 1}};
}

std::string Rows(const std::vector<Record>& rows)
{
    // Gives the rows as one JSON array, to be set between the handwritten parts of a reply.
    List list;
    for (const Record& row : rows)
        list.push_back(row);
    return Json::Write(Value(list));
}

// The shape that can be read: a list with one row of numbers.
const std::string RESULTS = R"({"BattleResults": [{"expGain": 30, "stolenPurrweed": 12, "stolenCash": 40}]})";

struct FightTest : BattleFixture
{
    FightTest()
    {
        // The container has to be in place before the first Show, which changes the scene.
        ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
        AudioManager& audio = AudioManager::Instance();
        // Registers the abilities' sounds under the names that Sounds() gives back, so that a test
        // can look for them in what was heard.
        for (const auto& [id, name] : {std::pair{AudioConstants::GUN_SHOOTS, "GunShots"},
                                       {AudioConstants::FIRE_BALL_BURST, "FireBallBurst"},
                                       {AudioConstants::GRENADE_EXPLOSION, "GrenadeExplosion"},
                                       {AudioConstants::POWER_UP, "PowerUpFX"},
                                       {AudioConstants::SHIELD_UP, "ShieldFX"},
                                       {AudioConstants::BOMB_EXPLOSION, "BombExplosion"}})
            audio.addSoundFX(name, id);
    }

    /// The abilities that the fighters of the squad have used, by their own cooldowns.
    static std::set<std::string> Used(const Catalogue<BattleMember>& squad)
    {
        // The ids of the whole squad run together, so the set tells what a side has used, not who
        // used it.
        std::set<std::string> used;
        for (const Ref<BattleMember>& fighter : squad)
            for (const Ref<Ability>& ability : fighter->Abilities())
                if (ability->CooldownDate())
                    used.insert(ability->ID());
        return used;
    }

    void StartFight(const std::vector<Record>& players, const std::vector<Record>& opponents)
    {
        // The callbacks run once the reply below has been given; "ready" alone on the trail shows
        // that the request has not failed.
        BattleManager::Instance().GetBattleData("100001", "200002", Note("ready"), Note("failed"));
        Answer("SelectBattleData.php",
               R"({"UserBattleData": )" + Rows(players) + R"(, "OpponentBattleData": )" + Rows(opponents) + "}");
        ASSERT_EQ(Trail(), "ready");
    }

    /// A raid of rats, started at `from`, whose waves each hold `perWave` creatures of that health and attack.
    void StartRaid(std::uint32_t waves, std::uint32_t from, std::uint32_t perWave, std::uint32_t health,
                   std::uint32_t attack, const std::vector<Record>& players)
    {
        // The raid has to be known before its data is asked for, as the request names it by its id
        // alone. The wave to start at travels in "highest_wave".
        RaidsManager::Instance().AddRaid(
            Record{{"id", "1"}, {"enemy_type", "Rat"}, {"number_of_waves", waves}, {"highest_wave", from}});
        List rows;
        // Waves count from 1, and those before `from` get their rows too.
        for (std::uint32_t wave = 1; wave <= waves; ++wave)
            rows.push_back(Record{{"wave", wave},
                                  {"enemy_type", "Rat"},
                                  {"numberOfEnemies", perWave},
                                  {"attack", attack},
                                  {"defense", 5},
                                  {"health", health},
                                  {"purrweed", 10}});
        BattleManager::Instance().GetRaidBattleData("100001", "1", Note("ready"), Note("failed"));
        Answer("SelectRaidWaves.php",
               R"({"UserBattleData": )" + Rows(players) + R"(, "RaidWaves": )" + Json::Write(Value(rows)) + "}");
        ASSERT_EQ(Trail(), "ready");
    }

    void StartGauntlet(const Record& player, const std::vector<Record>& bosses)
    {
        GauntletManager::Instance().GetBattleInfo("1", Note("ready"), Note("failed"));
        Answer("SelectGauntletBattleData.php",
               R"({"User": [)" + Json::Write(Value(player)) + R"(], "Opponents": )" + Rows(bosses) + "}");
        ASSERT_EQ(Trail(), "ready");
        // A gauntlet needs this second step, which brings on the first boss and returns false when
        // it cannot. Without it there is no defender to show.
        ASSERT_TRUE(BattleManager::Instance().SetupGauntlet());
    }

    template <class Screen>
    void Show()
    {
        // The screen is given no arguments and finds its fight in the managers, so one of the
        // Start methods has to come first.
        ScreenManager::Instance().changeScene(*New<Screen>());
    }

    /// Lets the fight run until it asks for its results; false when it never does.
    bool FightUntil(std::string_view script, int seconds = 900)
    {
        // Looks four times per second of game time, so the default of 900 seconds is 3600 steps of
        // 250 ms. The look comes before the wait, and a script that is already open costs no time.
        for (int waited = 0; waited < seconds * 4; ++waited) {
            if (IsOpen(script))
                return true;
            Host().Wait(250);
        }
        return false;
    }

    /// Answers the results, counts them up and presses Continue, which leads to that screen.
    void Finish(std::string_view script, std::string_view reply, std::string_view next)
    {
        // The results must have been asked for by now, as FightUntil makes sure. The reply closes
        // the loading window and opens the results.
        Answer(script, reply);
        EXPECT_FALSE(Shows("LoadingWindow"));
        ASSERT_TRUE(Shows("ResultsScreen"));
        // Six seconds let the figures count to their end before the button is pressed; the 1200 ms
        // after the click cover the change of screen.
        Host().Wait(6000);
        ClickOn("continueBtn");
        Host().Wait(1200);
        EXPECT_TRUE(Shows(next)) << next;
    }

    /// The objects of that name on the stage.
    static int CountOf(std::string_view name, const Sprite& in = TheStage())
    {
        int count = 0;
        // Goes down through the whole tree, also below an object that matched, so nested objects
        // of the same name are counted as well.
        for (const Ref<DisplayObject>& child : in.Children()) {
            count += child->Name() == name;
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.Get()))
                count += CountOf(name, *sprite);
        }
        return count;
    }

    // Asks the manager anew on each call and dereferences what it holds, so a fight must have been
    // set up.
    static BattleMember& Player() { return *BattleManager::Instance().Attacker(); }
};

TEST_F(FightTest, AStrongSquadWinsAndSendsItsVictory)
{
    // Hand to hand only, filmed to be looked at.
    AbilitiesManager::Instance().Abilities().clear();
    // By the damage formula, before its random factor, a player's blow is 40 × 12 × 4 / 5 = 384,
    // held to the cap of 40, so 60 health last for two. A foe's blow is 5 × 3 × 4 / 20 = 3 out of
    // 500.
    StartFight({Row("100001", 12, 500, 40, 20), Row("300003", 12, 500, 40, 20)},
               {Row("200002", 3, 60, 5, 5), Row("400004", 3, 60, 5, 5)});
    Show<BattleScreen>();
    // Forty frames at 150 ms show the first six seconds of the fight.
    for (int frame = 0; frame < 40; ++frame) {
        Host().Wait(150);
        Shot("melee-" + std::to_string(frame));
    }
    ASSERT_TRUE(FightUntil("BattleComplete.php"));
    EXPECT_EQ(Sent("BattleComplete.php")["winLose"], Value("true"));
    EXPECT_TRUE(BattleManager::Instance().AllDefendesDead());
    Finish("BattleComplete.php", RESULTS, "OpponentsScreen");
}

TEST_F(FightTest, TheLongestNamesKeepTheirSizeAboveTheirFightersWithoutMeeting)
{
    StartFight(
        {Row("100001", 12, 500, 40, 20, 0, "Wilhelm Mawkins"), Row("300003", 12, 500, 40, 20, 0, "Maximilian Mews")},
        {Row("200002", 3, 60, 5, 5)});
    Show<BattleScreen>();
    Host().Wait(100);
    Shot("long-names");

    std::vector<Rect> names;
    for (const Ref<BattleMember>& fighter : BattleManager::Instance().AttackerSquad()) {
        const TextField& name = *fighter->NameTextfield();
        const AnimatedMC& body = *fighter->BattleMc();
        // Names and bodies are compared in the stage's coordinates, whatever their own parents
        // are.
        const Rect box = name.BoundsIn(TheStage());
        // A long name may not be made to fit by shrinking its letters below 14, nor, as the next
        // check has it, run out of its field.
        EXPECT_GE(*name.Format().size, 14) << name.Text();
        EXPECT_LE(name.TextWidth(), box.width) << name.Text();
        // The name is centred over the body, and its lower edge lies exactly on the body's upper
        // one.
        EXPECT_DOUBLE_EQ(box.x + box.width / 2, body.BoundsIn(TheStage()).x + body.HalfWidth()) << name.Text();
        EXPECT_DOUBLE_EQ(box.Bottom(), body.BoundsIn(TheStage()).y) << name.Text();
        names.push_back(box);
    }
    ASSERT_EQ(names.size(), 2U);
    // The two stand side by side in the formation's first row.
    EXPECT_DOUBLE_EQ(names[0].y, names[1].y);
    // Which of the two stands on the left is left open, so either order passes.
    EXPECT_TRUE(names[0].Right() <= names[1].x || names[1].Right() <= names[0].x);
}

TEST_F(FightTest, AWeakPlayerLosesAndAFailedResultStillLeadsBack)
{
    // Rex's blow is capped at 40, just the health Tom has, while Tom's 3 × 3 × 4 / 20 = 1.8 takes
    // 2 from 500.
    StartFight({Row("100001", 3, 40, 3, 2)}, {Row("200002", 12, 500, 40, 20)});
    Show<BattleScreen>();
    ASSERT_TRUE(FightUntil("BattleComplete.php"));
    EXPECT_EQ(Sent("BattleComplete.php")["winLose"], Value("false"));
    EXPECT_TRUE(Player().IsDead());
    // Health is unsigned, so a blow larger than what is left has to stop at 0 instead of wrapping
    // round to a huge number.
    EXPECT_EQ(Player().Health(), 0u);
    // The request fails instead of being answered, yet the results still open and Continue still
    // leads back.
    Refuse("BattleComplete.php");
    ASSERT_TRUE(Shows("ResultsScreen"));
    Host().Wait(6000);
    ClickOn("continueBtn");
    Host().Wait(1200);
    EXPECT_TRUE(Shows("OpponentsScreen"));
    TakeReports();
}

TEST_F(FightTest, AResultsReplyThatCannotBeReadLeadsBackWithNothingApplied)
{
    // In turn: results that are no list, an object in place of the list, a row whose numbers are
    // text, and good results beside account stats that are no list or hold text.
    for (const char* reply : {
             R"({"BattleResults": "won"})",
             R"({"BattleResults": {"expGain": 30}})",
             R"({"BattleResults": [{"expGain": "n/a", "stolenPurrweed": "n/a", "stolenCash": "n/a"}]})",
             R"({"BattleResults": [{"expGain": 30}], "AccountStats": {"cash": 999999}})",
             R"({"BattleResults": [{"expGain": 30}], "AccountStats": [{"cash": "n/a", "level": "n/a"}]})",
         }) {
        SCOPED_TRACE(reply);
        StartFight({Row("100001", 3, 40, 3, 2)}, {Row("200002", 12, 500, 40, 20)});
        Show<BattleScreen>();
        ASSERT_TRUE(FightUntil("BattleComplete.php"));
        Answer("BattleComplete.php", reply);
        EXPECT_FALSE(Shows("LoadingWindow"));
        ASSERT_TRUE(Shows("ResultsScreen"));
        Host().Wait(6000);
        // A 0 is shown although some of the replies carry a readable gain of 30: a reply with one
        // bad part is not applied in its other parts either.
        EXPECT_TRUE(Shows("\"0\""));
        // The cash of the fourth reply must not have reached the account.
        EXPECT_NE(AccountManager::Instance().Account()->Stats().Currency().Cash(), 999'999);
        ClickOn("continueBtn");
        Host().Wait(1200);
        EXPECT_TRUE(Shows("OpponentsScreen"));
        // Exactly one report for each reply, and taking it leaves the next round to start with
        // none.
        EXPECT_THAT(TakeReports(), testing::ElementsAre(StartsWith("BattleManager.BattleResults_Failed: ")));
    }
}

TEST_F(FightTest, APetHealsItsHurtOwnerWithoutUsingItsTurn)
{
    // Tom cannot hurt his foe, so his health only falls, and rises by 7 with each heal.
    StartFight({Row("100001", 5, 300, 0, 60, 7)}, {Row("200002", 5, 300, 2, 1000)});
    Show<BattleScreen>();
    // A plain blow of the foe costs Tom 1: 2 × 5 × 4 / 60 = 0.67, rounded up. With looks 100 ms
    // apart, a rise can only come from the pet.
    std::uint32_t lowest = Player().Health();
    int heals = 0;
    // At most 40 seconds, time for several heals with their cooldown of 5 s; the loop ends at the
    // second one.
    for (int step = 0; step < 400 && heals < 2; ++step) {
        Host().Wait(100);
        const std::uint32_t health = Player().Health();
        if (health > lowest) {
            Shot("heal-" + std::to_string(heals));
            // A heal stops at the maximum: from 298 of 300 it leads to 300, not 305.
            EXPECT_EQ(health, std::min(lowest + 7, Player().MaxHealth()));
            ++heals;
        }
        // Holds the health at the last look, after a rise too, so that the next heal is measured
        // from where this one ended.
        lowest = health;
    }
    EXPECT_EQ(heals, 2);
}

TEST_F(FightTest, AFightThatGetsNowhereEndsAsADefeat)
{
    // Nobody hurts anybody; and then blows that the pets heal faster than they land.
    const std::vector<std::pair<std::vector<Record>, std::vector<Record>>> fights = {
        {{Row("100001", 5, 300, 0, 60)}, {Row("200002", 5, 300, 0, 60)}},
        {{Row("100001", 5, 300, 1, 1000, 50), Row("300003", 5, 300, 1, 1000, 50)},
         {Row("200002", 5, 300, 1, 1000, 50)}},
    };
    // An attack of 0 does no damage at all. In the second fight 1 × 5 × 4 / 1000 is rounded up to
    // 1 a blow, against heals of 50. Nobody can fall in either, so the fight has to end itself.
    for (const auto& [players, opponents] : fights) {
        StartFight(players, opponents);
        Show<BattleScreen>();
        ASSERT_TRUE(FightUntil("BattleComplete.php"));
        // A defeat is sent although the player is still alive, as the check after this one shows.
        EXPECT_EQ(Sent("BattleComplete.php")["winLose"], Value("false"));
        EXPECT_FALSE(Player().IsDead());
        Finish("BattleComplete.php", RESULTS, "OpponentsScreen");
    }
}

TEST_F(FightTest, ARaidOfThreeWavesClearsTheFieldBetweenThemAndSendsTheLast)
{
    StartRaid(3, 1, 2, 20, 2, {Row("100001", 12, 900, 40, 30), Row("300003", 12, 900, 40, 30)});
    Show<RaidBattleScreen>();
    std::set<std::uint32_t> seen;
    // The same limit of 900 seconds as in FightUntil, but with a loop of its own, because the
    // current wave has to be noted along the way.
    for (int step = 0; step < 3600 && !IsOpen("RaidComplete.php"); ++step) {
        seen.insert(RaidsManager::Instance().CurrentWave());
        Host().Wait(250);
        // One picture per second, at every fourth step of 250 ms.
        if (step % 4 == 0)
            Shot("raid-" + std::to_string(step / 4));
    }
    ASSERT_TRUE(IsOpen("RaidComplete.php"));
    // None of the waves was skipped, and none came after the third.
    EXPECT_EQ(seen, (std::set<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(Sent("RaidComplete.php")["highestWave"], Value("3"));
    // An empty list of results is a valid reply and leads back like a filled one.
    Finish("RaidComplete.php", R"({"RaidResults": []})", "RaidsScreen");
    EXPECT_TRUE(RaidsManager::Instance().Waves().empty());
}

TEST_F(FightTest, ASquadThatFallsInARaidSendsTheWaveItLost)
{
    // Tom has 50 health and a defence of 2 against three creatures with an attack of 60, so he
    // falls in the wave he starts at, the second.
    StartRaid(5, 2, 3, 900, 60, {Row("100001", 2, 50, 2, 2)});
    Show<RaidBattleScreen>();
    ASSERT_TRUE(FightUntil("RaidComplete.php"));
    // The wave that was lost is sent, not the last one beaten.
    EXPECT_EQ(Sent("RaidComplete.php")["highestWave"], Value("2"));
    Finish("RaidComplete.php", R"({"RaidResults": [{"expGain": 3, "stolenPurrweed": 0, "stolenCash": 0}]})",
           "RaidsScreen");
}

TEST_F(FightTest, ALaterWaveWithoutCreaturesEndsTheRaidAtTheWaveReached)
{
    StartRaid(4, 1, 1, 10, 1, {Row("100001", 12, 900, 40, 30)});
    // Only the first wave has creatures.
    RaidsManager::Instance().RemoveAllWaves();
    // The rows are exchanged after the set-up, so the raid still counts four waves while just the
    // first has a row. Once it is beaten nothing can be brought on, and the raid ends with 1 as
    // the wave reached.
    RaidsManager::Instance().AddWave(Record{
        {"wave", 1}, {"enemy_type", "Rat"}, {"numberOfEnemies", 1}, {"attack", 1}, {"defense", 1}, {"health", 10}});
    Show<RaidBattleScreen>();
    ASSERT_TRUE(FightUntil("RaidComplete.php"));
    EXPECT_EQ(Sent("RaidComplete.php")["highestWave"], Value("1"));
    Finish("RaidComplete.php", R"({"RaidResults": []})", "RaidsScreen");
}

TEST_F(FightTest, AGauntletBringsTheNextBossOnlyAfterTheCrewHasDraggedTheLastOff)
{
    // The player's blow reaches its cap of 60, more than the 50 health of the strongest boss, so
    // each of them falls to one.
    const Record player = Row("100001", 20, 2000, 60, 40);
    StartGauntlet(player, {Row("11", 3, 30, 2, 2), Row("12", 3, 40, 3, 2), Row("13", 3, 50, 4, 2)});
    Show<BattleScreen>();
    std::vector<std::string> bosses;
    for (int step = 0; step < 3600 && !IsOpen("GauntletComplete.php"); ++step) {
        const Ref<BattleMember>& boss = BattleManager::Instance().Defender();
        // There may be no defender between two bosses, and the same one is seen at many steps, so
        // a boss is noted just when the id changes.
        if (boss && (bosses.empty() || bosses.back() != boss->ID())) {
            // The two "BattleCat" objects counted below are the player and this boss.
            bosses.push_back(boss->ID());
            // The new boss stands alone: the dead one and its crew have gone.
            EXPECT_EQ(CountOf("BattleCat"), 2) << boss->ID();
        }
        Host().Wait(250);
    }
    ASSERT_TRUE(IsOpen("GauntletComplete.php"));
    EXPECT_EQ(bosses, (std::vector<std::string>{"11", "12", "13"}));
    Finish("GauntletComplete.php", RESULTS, "GuantletScreen");
}

TEST_F(FightTest, ABossThatCannotBeBroughtOnEndsTheGauntletThere)
{
    Record unknown = Row("12", 3, 40, 3, 2);
    // The other rows carry the cat id 1. This one cannot be resolved, so the boss gets no fighter
    // and the gauntlet has to end before him.
    unknown.Set("cat_idFK", 999);
    StartGauntlet(Row("100001", 20, 2000, 60, 40), {Row("11", 3, 30, 2, 2), unknown, Row("13", 3, 50, 4, 2)});
    Show<BattleScreen>();
    ASSERT_TRUE(FightUntil("GauntletComplete.php"));
    // The boss who could not come on is still to be beaten, and the one after him.
    EXPECT_EQ(Sent("GauntletComplete.php")["bosswicksLeft"], Value("2"));
    EXPECT_THAT(TakeReports(), testing::ElementsAre(StartsWith("BattleManager.SetNextGauntletMember: ")));
    Finish("GauntletComplete.php", RESULTS, "GuantletScreen");

    // Without a first boss, the gauntlet is not set up.
    GauntletManager::Instance().GetBattleInfo("1", Note("ready"), Note("failed"));
    // StartGauntlet cannot be used here, because it asserts that the set-up succeeds.
    Answer("SelectGauntletBattleData.php", R"({"User": [)" + Json::Write(Value(Row("100001", 20, 2000, 60, 40))) +
                                               R"(], "Opponents": )" + Rows({unknown}) + "}");
    // The data itself arrives without complaint; the set-up after it is what fails, and it leaves
    // no defender behind.
    ASSERT_EQ(Trail(), "ready");
    EXPECT_FALSE(BattleManager::Instance().SetupGauntlet());
    EXPECT_FALSE(BattleManager::Instance().Defender());
    EXPECT_THAT(TakeReports(), testing::ElementsAre(StartsWith("BattleManager.SetNextGauntletMember: ")));
}

TEST_F(FightTest, AScreenThatCannotBeBuiltReportsAndGoesBack)
{
    StartFight({Row("100001", 12, 500, 40, 20)}, {Row("200002", 3, 60, 5, 5)});
    // A fighter without its body cannot be laid out.
    BattleManager::Instance().DefenderSquad().front()->BattleMc()->destroy();
    // The set-up had succeeded before the body was destroyed, so it is the building of the screen
    // that fails. The wait covers the way back.
    Show<BattleScreen>();
    Host().Wait(1500);
    EXPECT_TRUE(Shows("OpponentsScreen"));
    // The report bears the same name in all three parts of this test, also where no raid is
    // fought.
    EXPECT_THAT(TakeReports(), testing::ElementsAre(StartsWith("RaidWaves_Complete: ")));

    StartCopFight();
    BattleManager::Instance().DefenderSquad().front()->BattleMc()->destroy();
    Show<BattleScreen>();
    Host().Wait(1500);
    EXPECT_TRUE(Shows("OpponentsScreen"));
    EXPECT_FALSE(BattleManager::Instance().ActiveCop()) << "Leaving now must not jail the player.";
    EXPECT_EQ(BattleManager::Instance().Mode(), "");
    EXPECT_THAT(TakeReports(), testing::ElementsAre(StartsWith("RaidWaves_Complete: ")));

    // The raid has a screen of its own and leads back to the raids instead of the opponents.
    StartRaid(3, 1, 1, 10, 1, {Row("100001", 12, 900, 40, 30)});
    BattleManager::Instance().DefenderSquad().front()->BattleMc()->destroy();
    Show<RaidBattleScreen>();
    Host().Wait(1500);
    EXPECT_TRUE(Shows("RaidsScreen"));
    EXPECT_THAT(TakeReports(), testing::ElementsAre(StartsWith("RaidWaves_Complete: ")));
}

TEST_F(FightTest, BothSidesAndThePlayerUseAllSixAbilities)
{
    // The account's level is kept apart from the one in the fighter's row, so both are set to 100.
    ChangeStats({{"level", 100}});
    // A blow is 30 × 100 × 4 / 9000 = 1.33, rounded up to 2, out of 40000 health. Nobody falls
    // while the abilities are filmed one after the other.
    StartFight({Row("100001", 100, 40000, 30, 9000), Row("300003", 100, 40000, 30, 9000)},
               {Row("200002", 100, 40000, 30, 9000), Row("400004", 100, 40000, 30, 9000)});
    Show<BattleScreen>();
    // A film strip of each ability, to be looked at.
    const auto film = [&](const std::string& name) {
        // 24 frames at 250 ms cover six seconds.
        for (int frame = 0; frame < 24; ++frame) {
            Host().Wait(250);
            Shot(name + "-" + std::to_string(frame));
        }
    };
    film("melee");
    std::string heard;
    for (const char* button : {"RapidFireBtn", "FireBallBtn", "GrenadeBtn", "PowerUpBtn", "ShieldBtn", "BomberBtn"}) {
        // Past the shared cooldown of the last click.
        Host().Wait(3500);
        // The last ability must have ended, or the check after the click would pass on account of
        // the old one.
        ASSERT_FALSE(Player().ActiveAbility());
        ClickOn(button);
        EXPECT_TRUE(Player().ActiveAbility()) << button;
        film(button);
        // Reading the sounds also empties them, so the pieces are joined to search them all at the
        // end.
        heard += Sounds();
    }
    // Gives the fighters led by the computer, who pick among their ready abilities by chance, time
    // to get round to the rest.
    Host().Wait(20000);
    heard += Sounds();
    for (const char* sound :
         {"GunShots", "FireBallBurst", "GrenadeExplosion", "PowerUpFX", "ShieldFX", "BombExplosion"})
        EXPECT_THAT(heard, testing::HasSubstr(sound));
    const std::set<std::string> all{"1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(Used(BattleManager::Instance().AttackerSquad()), all);
    EXPECT_EQ(Used(BattleManager::Instance().DefenderSquad()), all);
}

TEST_F(FightTest, ARunThatEndsDuringAMoveLeavesNothingBehind)
{
    // As the device's Home key ends it, while the player's shots are under way.
    ChangeStats({{"level", 100}});
    StartFight({Row("100001", 100, 40000, 30, 9000)}, {Row("200002", 100, 40000, 30, 9000)});
    Show<BattleScreen>();
    Host().Wait(3500);
    ClickOn("RapidFireBtn");
    Host().Wait(1000);
    // Makes sure that the run ends in the middle of the ability and not before or after it.
    ASSERT_TRUE(Player().ActiveAbility());
    EndRun();
}

TEST_F(FightTest, ARunThatEndsDuringAPetsHealLeavesNothingBehind)
{
    // The foe has to do a little damage, since the pet heals a hurt owner.
    StartFight({Row("100001", 5, 300, 0, 60, 7)}, {Row("200002", 5, 300, 2, 1000)});
    Show<BattleScreen>();
    // Short steps, so that the run can be ended while the spell is still on the stage; the loop
    // stops at the first sight of it.
    for (int step = 0; step < 400 && CountOf("HealSpell") == 0; ++step)
        Host().Wait(100);
    ASSERT_EQ(CountOf("HealSpell"), 1);
    EndRun();
}

/// Fights of every mode with clicks on the ability bar at random moments, as many as BOSSWICK_FIGHTS asks for.
TEST_F(FightTest, SeededFightsAllReachTheirResults)
{
    // Unset means four fights, enough for each of the three modes to come up. A text that is no
    // number makes atoi return 0, and then no fight is played.
    const char* asked = std::getenv("BOSSWICK_FIGHTS");
    const int fights = asked ? std::atoi(asked) : 4;
    ChangeStats({{"level", 100}});
    // The fixed seed repeats the same draws on each run of one build. The distribution's results
    // and the order in which a call's arguments are drawn are not laid down by the language, so
    // another toolchain may play other fights.
    std::mt19937 random(7);
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char* buttons[] = {"RapidFireBtn", "FireBallBtn", "GrenadeBtn", "PowerUpBtn", "ShieldBtn", "BomberBtn"};
    // Every blow outweighs the heals of the pets, so that no fight can go on for ever.
    const auto fighter = [&](const std::string& id) {
        // Even the weakest, 10 × 10 × 4 against a defence of 10, gives 40 and so reaches its cap
        // of 10, while a pet heals 3 every five seconds.
        return Row(id, draw(10, 100), draw(40, 300), draw(10, 40), draw(1, 10), draw(0, 1) * 3);
    };
    // One to `most` fighters: the first with that id, the others numbered on from `base`.
    const auto side = [&](int most, const std::string& first, std::size_t base) {
        // The draw starts at 1, so a side is never empty and its first row can be relied on.
        std::vector<Record> rows(static_cast<std::size_t>(draw(1, most)));
        // The numbering goes on from base + 1, such as 301 to 304 and 401 to 404, so no two
        // fighters of a fight share an id.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = fighter(i == 0 ? first : std::to_string(base + i));
        return rows;
    };
    for (int fight = 0; fight < fights; ++fight) {
        // The modes take turns: a player fight, a raid, a gauntlet, then from the beginning.
        const int mode = fight % 3;
        const std::vector<Record> squad = side(5, "100001", 300);
        std::string script;
        if (mode == 0) {
            StartFight(squad, side(5, "200002", 400));
            Show<BattleScreen>();
            script = "BattleComplete.php";
        } else if (mode == 1) {
            // Drawn before the starting wave, which may be at most this one.
            const auto waves = static_cast<std::uint32_t>(draw(1, 4));
            StartRaid(waves, static_cast<std::uint32_t>(draw(1, static_cast<int>(waves))),
                      static_cast<std::uint32_t>(draw(1, 5)), static_cast<std::uint32_t>(draw(20, 300)),
                      static_cast<std::uint32_t>(draw(1, 30)), squad);
            Show<RaidBattleScreen>();
            script = "RaidComplete.php";
        } else {
            // A gauntlet is fought by a single player, so just the first of the squad goes in.
            StartGauntlet(squad.front(), side(3, "50", 50));
            Show<BattleScreen>();
            script = "GauntletComplete.php";
        }
        int waited = 0;
        // The limit is an hour of game time for one fight, counted in milliseconds.
        while (!IsOpen(script) && waited < 3'600'000) {
            const int pause = draw(100, 4000);
            Host().Wait(pause);
            waited += pause;
            // A button under its cooldown is covered, and the click finds nothing to press.
            if (Shows(buttons[0]))
                ErrorOf([&] { ClickOn(buttons[draw(0, 5)]); });
        }
        ASSERT_TRUE(IsOpen(script)) << "Fight " << fight << " never ended.";
        // The reply and the screen that follows depend on the mode: a raid gets an empty list, the
        // other two get RESULTS.
        Finish(script, mode == 1 ? R"({"RaidResults": []})" : RESULTS,
               mode == 0   ? "OpponentsScreen"
               : mode == 1 ? "RaidsScreen"
                           : "GuantletScreen");
        // Read just to empty them, so that sounds and reports do not pile up from one fight to the
        // next.
        Sounds();
        TakeReports();
    }
}

} // namespace

/*
 * Checks how BattleManager sets up and settles the four kinds of fight: against a player, against
 * cops, in a raid and in a gauntlet. A set-up turns reply rows into an attacker squad and a
 * defender squad, picks a main fighter for each and sets the mode; DoBattleResults then sends the
 * outcome to the script of that mode, applies the reply and clears the mode. Callbacks write words
 * to a trail, and failures leave reports, both of which are emptied when read. The managers are
 * shared, so waves, bosses and lists from one step remain for the next until something replaces
 * them.
 */
#include "tests/Support/CannedGameTest.h"

#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/NewsManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Managers/ScreenRequests.h"
#include "game/Managers/ServerTimeManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// A fighter's row as the battle-data replies send it, with the fields given in place of its own.
std::string FighterRow(const std::string& id, const std::string& name, const Record& changes = {})
{
    // Numbers are given partly as texts and partly as numbers, since both must be read alike. The
    // pet has two ids: pet_idFK selects the clip and petId is the id of the pet object, so a test
    // can change one without the other.
    Record row{{"id", id},           {"name", name},       {"level", "12"},   {"health", 80},
               {"maxHealth", "100"}, {"attack", 14.5},     {"defense", "96"}, {"rank", 40},
               {"cat_idFK", 3},      {"pet_idFK", 2},      {"petId", "2"},    {"petNameId", "PetDogText"},
               {"petAttack", "2.5"}, {"petDefense", 1.25}, {"petHeal", 4},    {"petHealCooldown", 30},
               {"petLevel", 3}};
    // Set after the defaults, so a given field replaces the one above.
    for (const auto& [key, value] : changes)
        row.Set(key, value);
    return Json::Write(row);
}

// Has neither a maxHealth nor a rank: a cop's health also serves as the maximum, and the rank
// comes out as -1.
constexpr std::string_view COP_ROW = R"({"id": "4", "name_id": "CopNameText", "numberOfCops": "3", "level": 10,
    "health": "150", "attack": 12, "defense": 8.5, "petId": "1", "petNameId": "PetCatText", "petAttack": 1,
    "petDefense": 2, "petHeal": 3, "petHealCooldown": 15, "petLevel": 2})";

// Holds an account, the abilities, the cats and the server time that fights draw on, with helpers
// that take a fight up to the point where it is ready.
struct BattleTest : CannedGameTest
{
    BattleTest()
    {
        LoadAccount();
        LoadTexts({{"NameFormat", ""}, {"Rat", "Sewer Rat"}, {"Goblin", "Goblin"}, {"CopNameText", "Officer"}});
        // Out of order, as a catalogue may come; each fighter gets them by id.
        const std::string abilities = R"([
            {"id": "6", "name_id": "BomberText", "lvlUnlocked": 100, "attack": 50, "cooldown_secs": 60},
            {"id": "2", "name_id": "FireBallText", "lvlUnlocked": 5, "attack": 10, "cooldown_secs": 20},
            {"id": "1", "name_id": "RapidFireText", "lvlUnlocked": 1, "attack": 5, "cooldown_secs": 10},
            {"id": "4", "name_id": "PowerUpText", "lvlUnlocked": 75, "attack": 1.5, "cooldown_secs": 40},
            {"id": "3", "name_id": "GrenadeText", "lvlUnlocked": "12", "attack": 15, "cooldown_secs": 30},
            {"id": "5", "name_id": "ShieldText", "lvlUnlocked": 80, "attack": 5, "cooldown_secs": 40}])";
        // By these rows a fighter of level 5 has abilities 1 and 2, and one of level 12 has 3 as
        // well. Abilities 4 and 6, for 75 and 100, are the ones that raid creatures use.
        for (const Value& row : Json::Parse(abilities).AsList())
            AbilitiesManager::Instance().AddAbility(row);
        // Cats 3 to 7 cover the rows of the fighters and opponents here. Cat 99 is not among them,
        // which is what makes the rows that name it fail.
        for (int cat = 3; cat <= 7; ++cat)
            CatsManager::Instance().AddCat(Record{{"id", cat}});
        ServerTimeManager::Instance().SetServerTime(
            Json::Parse(R"([{"Date": "2026-05-07 12:00:00", "days": 31, "today": 7}])"));
        // A lost cop fight ends in a change of screen instead of a callback, so these write to the
        // same trail and show which screen was asked for.
        ScreenRequests::Current().showJail = Note("jail screen");
        ScreenRequests::Current().showMain = Note("main screen");
    }

    BattleManager& Battle() { return BattleManager::Instance(); }

    void StartPlayerFight()
    {
        Battle().GetBattleData("100001", "200002", Note("ready"), Note("failed"));
        // Each side lists a companion before the main fighter, so a set-up that took the first row
        // for the main one would be noticed. Pet 9 and cat 4 set the companions apart from the
        // others.
        Answer("SelectBattleData.php", R"({"UserBattleData": [)" + FighterRow("300003", "Squaddie", {{"cat_idFK", 4}}) +
                                           "," + FighterRow("100001", "Tom") + R"(], "OpponentBattleData": [)" +
                                           FighterRow("400004", "Henchman", {{"pet_idFK", 9}}) + "," +
                                           FighterRow("200002", "Rex", {{"level", 5}, {"pet_idFK", 1}}) + "]}");
        // Also takes "ready" off the trail, so callers start with an empty one.
        ASSERT_EQ(Trail(), "ready");
    }

    Ref<Cop> StartCopFight(std::string_view copRow = COP_ROW)
    {
        // The cop that the player picked, as opposed to the row in the reply, which describes the
        // officers who fight. The 250 comes back as the quantity sent with the results.
        Ref<Cop> cop = New<Cop>(Row(Json::Parse(R"({"id": 4, "name_id": "CopNameText"})")), nullptr);
        Battle().GetCopBattleData("100001", cop, 250, Note("ready"), Note("failed"));
        // Leaves "ready" or "failed" on the trail for the caller, unlike StartPlayerFight. A test
        // that goes on to the results has to take it off first.
        Answer("SelectCopBattleData.php", R"({"UserBattleData": [)" + FighterRow("100001", "Tom") +
                                              R"(], "CopBattleData": [)" + std::string(copRow) + "]}");
        return cop;
    }

    /// The player and the bosses, whose ids and attacks are 1, 2 and so on.
    void LoadGauntletInfo(unsigned bosses = 5)
    {
        List rows;
        // Rows are added from the strongest boss down, so the tests can tell whether the weakest
        // is picked by its strength or by its place. The count stops at 1, and 0 bosses give an
        // empty list.
        for (unsigned boss = bosses; boss >= 1; --boss)
            rows.push_back(Json::Parse(FighterRow(std::to_string(boss), "Boss", {{"attack", boss}})));
        GauntletManager::Instance().GetBattleInfo("1", nullptr, nullptr);
        // The health has a fraction and petId is a number here, which the gauntlet's fighter must
        // cope with.
        Answer("SelectGauntletBattleData.php", R"({"User": [)" +
                                                   FighterRow("100001", "Tom", {{"health", 80.5}, {"petId", 2}}) +
                                                   R"(], "Opponents": )" + Json::Write(rows) + "}");
    }

    void StartRaid(std::string_view waves)
    {
        // The raid has to be known before its battle data is asked for: its highest_wave of 7
        // decides which of the waves in the reply comes first.
        RaidsManager::Instance().AddRaid(
            Json::Parse(R"({"id": "1", "enemy_type": "Rat", "number_of_waves": 10, "highest_wave": 7})"));
        Battle().GetRaidBattleData("100001", "1", Note("ready"), Note("failed"));
        Answer("SelectRaidWaves.php", R"({"UserBattleData": [)" + FighterRow("100001", "Tom") + R"(], "RaidWaves": )" +
                                          std::string(waves) + "}");
    }

    static std::vector<std::string> Ids(const Catalogue<BattleMember>& squad)
    {
        std::vector<std::string> ids;
        // Writes the id with the position, such as "100001@1", so one comparison covers who is in
        // the squad, in what order and in which place.
        for (const Ref<BattleMember>& fighter : squad)
            ids.push_back(fighter->ID() + "@" + std::to_string(fighter->Position()));
        return ids;
    }

    static std::vector<std::string> AbilityIds(const BattleMember& fighter)
    {
        std::vector<std::string> ids;
        for (const Ref<Ability>& ability : fighter.Abilities())
            ids.push_back(ability->ID());
        return ids;
    }

    static bool FacesLeft(const Ref<AnimatedMC>& clip)
    {
        const DisplayObject& shown = *clip->DisplayObj();
        // A scale of -1 mirrors the clip to the left of its origin, so it must also move right by
        // its own width to stay in place: one 40 wide stands at x = 40 and covers 0 to 40.
        return shown.ScaleX() == -1 && shown.X() == shown.Width();
    }

    static bool FacesRight(const Ref<AnimatedMC>& clip)
    {
        const DisplayObject& shown = *clip->DisplayObj();
        return shown.ScaleX() == 1 && shown.X() == 0;
    }

    /// A callback for results that writes the mode in which it is called.
    Callback<const Value&> NoteResults()
    {
        return Callback<const Value&>::Unowned([this](const Value& reply) {
            // The mode is read at the moment of the call. Tests that find it empty afterwards
            // thereby show that it is cleared after the callback, not before.
            Write("results in " + Battle().Mode() + " " + Json::Write(reply["BattleResults"]));
        });
    }
};

TEST_F(BattleTest, AFightAgainstAPlayerBuildsBothSquadsFromTheirRows)
{
    Battle().GetBattleData("100001", "200002", Note("ready"), Note("failed"));
    // The mode is set as soon as the data is asked for, before there is a reply.
    EXPECT_EQ(Battle().Mode(), BattleManager::BATTLE_MODE);
    EXPECT_EQ(Sent("SelectBattleData.php"), (Record{{"id", "100001"}, {"opponentId", "200002"}}));
    StartPlayerFight();

    // Positions follow the order of the rows, from 0. The main fighters stand at 1 because they
    // came second, and they are found by the ids given to GetBattleData.
    EXPECT_THAT(Ids(Battle().AttackerSquad()), ElementsAre("300003@0", "100001@1"));
    EXPECT_THAT(Ids(Battle().DefenderSquad()), ElementsAre("400004@0", "200002@1"));
    ASSERT_TRUE(Battle().Attacker());
    ASSERT_TRUE(Battle().Defender());
    const BattleMember& tom = *Battle().Attacker();
    const BattleMember& rex = *Battle().Defender();
    EXPECT_EQ(tom.ID(), "100001");
    EXPECT_EQ(rex.ID(), "200002");
    EXPECT_TRUE(Battle().isAttacker(tom));
    EXPECT_FALSE(Battle().isAttacker(rex));

    EXPECT_EQ(tom.Level(), 12U);
    EXPECT_EQ(tom.Health(), 80U);
    EXPECT_EQ(tom.MaxHealth(), 100U);
    EXPECT_EQ(tom.Attack(), 14.5);
    EXPECT_EQ(tom.Defense(), 96);
    EXPECT_EQ(tom.Rank(), 40);
    EXPECT_FALSE(tom.IsDead());
    EXPECT_FALSE(tom.ActiveAbility());
    EXPECT_EQ(tom.NameTextfield()->Text(), "Tom");
    EXPECT_EQ(tom.NameTextfield()->Format().size, 14);

    // Their own copies of what their levels unlock, by id.
    EXPECT_THAT(AbilityIds(tom), ElementsAre("1", "2", "3"));
    // The unlock level itself counts: Rex at level 5 has the ability for level 5, and Tom at 12
    // has the one whose level came as the text "12".
    EXPECT_THAT(AbilityIds(rex), ElementsAre("1", "2"));
    // A fight must not write to the catalogue or to another fighter's abilities, so neither may be
    // the same object as Tom's.
    EXPECT_NE(tom.Abilities()[0], AbilitiesManager::Instance().GetAbility("1"));
    EXPECT_NE(tom.Abilities()[0], Battle().AttackerSquad()[0]->Abilities()[0]);

    EXPECT_EQ(tom.BattleMc()->Name(), "BattleCat");
    EXPECT_EQ(tom.PetMc()->Name(), "PetDog");
    // Rex's row says pet_idFK 1 and petId "2", and he shows the cat: the clip follows pet_idFK.
    EXPECT_EQ(rex.PetMc()->Name(), "PetCat");
    // No clip is known for pet 9, and that leaves the fighter without one instead of failing the
    // set-up, as an unknown cat does.
    EXPECT_FALSE(Battle().DefenderSquad()[0]->PetMc());
    EXPECT_TRUE(FacesRight(tom.BattleMc()));
    EXPECT_TRUE(FacesRight(tom.PetMc()));
    // Both squads use the same clips, so the defenders' are mirrored to face the attackers.
    EXPECT_TRUE(FacesLeft(rex.BattleMc()));
    EXPECT_TRUE(FacesLeft(rex.PetMc()));

    const BattlePet& pet = *tom.PetObj();
    EXPECT_EQ(pet.ID(), "2");
    EXPECT_EQ(pet.NameID(), "PetDogText");
    EXPECT_EQ(pet.Attack(), 2.5);
    EXPECT_EQ(pet.Defense(), 1.25);
    EXPECT_EQ(pet.Heal(), 4);
    EXPECT_EQ(pet.HealCooldown(), 30U);
    EXPECT_EQ(pet.Level(), 3U);
    EXPECT_FALSE(pet.HealTime());
    ASSERT_EQ(tom.SpriteImage()->ChildCount(), 1U);
    // The cast throws for any other kind of object, so getting through it proves that the picture
    // is a bitmap.
    EXPECT_NO_THROW(Cast<Bitmap>(tom.SpriteImage()->ChildAt(0)));
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(BattleTest, ASetUpWithoutItsListsOrWithABadRowFails)
{
    const struct
    {
        std::string reply;
        std::string trail;
        const char* report; ///< Null for none.
    } cases[] = {
        {R"({"UserBattleData": [], "OpponentBattleData": []})", "ready", nullptr},
        {R"({"UserBattleData": []})", "failed", nullptr},
        {R"({"UserBattleData": [], "OpponentBattleData": null})", "failed", nullptr},
        {R"({"UserBattleData": [)" + FighterRow("100001", "Tom") + "," + FighterRow("300003", "X", {{"cat_idFK", 99}}) +
             R"(], "OpponentBattleData": []})",
         "failed", "BattleData_Complete: There is no picture of the cat 99."},
        {R"({"UserBattleData": [)" + FighterRow("100001", "Tom", {{"level", "high"}}) +
             R"(], "OpponentBattleData": []})",
         "failed", "BattleData_Complete: level is not a number: \"high\""},
    };
    for (const auto& [reply, trail, report] : cases) {
        Battle().GetBattleData("100001", "200002", Note("ready"), Note("failed"));
        Answer("SelectBattleData.php", reply);
        EXPECT_EQ(Trail(), trail) << reply;
        if (report)
            EXPECT_THAT(TakeReports(), ElementsAre(report)) << reply;
        else
            EXPECT_THAT(TakeReports(), IsEmpty()) << reply;
        // The bad rows are on the player's side, which is read first, so no defender has been made
        // by then.
        EXPECT_FALSE(Battle().Defender()) << reply;
        EXPECT_EQ(Battle().Mode(), BattleManager::BATTLE_MODE);
    }
    // What was built before the bad row stays until the next set-up.
    EXPECT_THAT(Ids(Battle().AttackerSquad()), IsEmpty());

    Battle().GetBattleData("100001", "200002", Note("ready"), Note("failed"));
    Answer("SelectBattleData.php", R"({"UserBattleData": [)" + FighterRow("300003", "Squaddie") + "," +
                                       FighterRow("300004", "X", {{"cat_idFK", 99}}) +
                                       R"(], "OpponentBattleData": []})");
    // The good row came before the bad one, so its fighter remains. He is not the chosen player,
    // which is why there is still no main attacker.
    EXPECT_THAT(Ids(Battle().AttackerSquad()), ElementsAre("300003@0"));
    EXPECT_FALSE(Battle().Attacker());
    TakeReports();

    Battle().GetBattleData("100001", "200002", Note("ready"), Note("failed"));
    Refuse("SelectBattleData.php");
    // One word is from the bad row above and one from the refusal.
    EXPECT_EQ(Trail(), "failed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("BattleManager.BattleData_Failed: ")));
}

TEST_F(BattleTest, EmptyingTheSquadsDestroysTheFightersClips)
{
    StartPlayerFight();
    // These references keep the fighters and clips alive after the squads drop them, so that the
    // test can see what was cleared inside them.
    const Ref<BattleMember> tom = Battle().Attacker();
    const Ref<AnimatedMC> body = tom->BattleMc();
    const Ref<AnimatedMC> pet = tom->PetMc();
    const Ref<BattleMember> rex = Battle().Defender();

    EXPECT_FALSE(Battle().AllDefendesDead());
    // Every defender has to be marked, the companion as well as the main one, before the squad
    // counts as dead.
    for (const Ref<BattleMember>& defender : Battle().DefenderSquad())
        defender->IsDead(true);
    EXPECT_TRUE(Battle().AllDefendesDead());

    Battle().RemoveAllDefenders();
    EXPECT_FALSE(Battle().Defender());
    EXPECT_THAT(Battle().DefenderSquad(), IsEmpty());
    // An empty squad also counts as dead, since nobody in it is alive.
    EXPECT_TRUE(Battle().AllDefendesDead());
    EXPECT_FALSE(rex->BattleMc());
    // Removing the defenders must leave the attackers alone; a raid does this between waves, with
    // the player still fighting.
    EXPECT_EQ(Battle().Attacker(), tom);

    Battle().RemoveAllSquadMembers();
    EXPECT_FALSE(Battle().Attacker());
    EXPECT_THAT(Battle().AttackerSquad(), IsEmpty());
    // Leaving the squad destroys what the fighter showed: the clips are released here, and their
    // display objects and names are gone even for someone who still holds the clips.
    EXPECT_FALSE(tom->BattleMc());
    EXPECT_FALSE(tom->PetMc());
    EXPECT_FALSE(tom->NameTextfield());
    EXPECT_THAT(tom->Abilities(), IsEmpty());
    EXPECT_FALSE(body->DisplayObj());
    EXPECT_EQ(body->Name(), "");
    EXPECT_FALSE(pet->DisplayObj());
}

TEST_F(BattleTest, TheCopsAreAllAlikeAndFaceThePlayer)
{
    const Ref<Cop> cop = StartCopFight();
    EXPECT_EQ(Trail(), "ready");
    EXPECT_EQ(Battle().Mode(), BattleManager::BATTLE_COP_MODE);
    EXPECT_EQ(Battle().ActiveCop(), cop);
    // One row with numberOfCops "3" makes three officers, who share the id 4 and differ in
    // position. The first of them is the main defender.
    EXPECT_THAT(Ids(Battle().DefenderSquad()), ElementsAre("4@0", "4@1", "4@2"));
    EXPECT_EQ(Battle().Defender(), Battle().DefenderSquad()[0]);
    EXPECT_EQ(Battle().Attacker()->ID(), "100001");
    for (const Ref<BattleMember>& officer : Battle().DefenderSquad()) {
        EXPECT_EQ(officer->NameTextfield()->Text(), "Officer");
        EXPECT_EQ(officer->Level(), 10U);
        EXPECT_EQ(officer->Health(), 150U);
        // Taken from the health of 150, as the row gives no maximum.
        EXPECT_EQ(officer->MaxHealth(), 150U);
        EXPECT_EQ(officer->Defense(), 8.5);
        EXPECT_EQ(officer->Rank(), -1);
        // Level 10 is enough for the abilities of levels 1 and 5 but not for the one of level 12.
        EXPECT_THAT(AbilityIds(*officer), ElementsAre("1", "2"));
        EXPECT_EQ(officer->SpriteImage()->ClassName(), "CatCop");
        EXPECT_TRUE(FacesLeft(officer->BattleMc()));
        EXPECT_TRUE(FacesLeft(officer->PetMc()));
        EXPECT_EQ(officer->PetObj()->HealCooldown(), 15U);
    }
    // Officers are alike but must not share a clip, or moving one would move the others.
    EXPECT_NE(Battle().DefenderSquad()[0]->BattleMc(), Battle().DefenderSquad()[1]->BattleMc());

    // No cops is still a successful set-up, just one without a defender, and the fields missing
    // from the row do not matter.
    StartCopFight(R"({"id": "4", "numberOfCops": 0})");
    EXPECT_EQ(Trail(), "ready");
    EXPECT_FALSE(Battle().Defender());
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(BattleTest, ACopSetUpThatFailsForgetsTheCop)
{
    // The request is refused, the cops' list is missing, or the list has no row. The second one is
    // told to the caller without a report, which is why there are two reports for three failures.
    const std::function<void()> failures[] = {
        [&] { Refuse("SelectCopBattleData.php"); },
        [&] { Answer("SelectCopBattleData.php", R"({"UserBattleData": []})"); },
        [&] { Answer("SelectCopBattleData.php", R"({"UserBattleData": [], "CopBattleData": []})"); },
    };
    for (const auto& fail : failures) {
        const Ref<Cop> cop = New<Cop>(Row(Json::Parse(R"({"id": 4})")), nullptr);
        Battle().GetCopBattleData("100001", cop, 250, Note("ready"), Note("failed"));
        EXPECT_EQ(Sent("SelectCopBattleData.php"), (Record{{"id", "100001"}, {"copId", "4"}}));
        fail();
        EXPECT_EQ(Trail(), "failed");
        // GetCopBattleData takes the cop along with the request, so a failure has to let go of him
        // again.
        EXPECT_FALSE(Battle().ActiveCop());
    }
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("BattleManager.BattleData_Failed: "),
                                           "BattleData_Complete: CopBattleData has no row."));

    // So the results that follow are those of a fight against a player.
    Battle().DoBattleResults(true, NoteResults(), Note("failed"));
    // The script shows which kind of fight was settled; with the cop still remembered it could
    // have been the cop fight's.
    EXPECT_TRUE(IsOpen("BattleComplete.php"));
}

TEST_F(BattleTest, ARaidStartsAtItsHighestWaveAndBringsOnOneWaveAfterAnother)
{
    // Waves left from an earlier start do not keep this one from asking for its own.
    RaidsManager::Instance().AddWave(Json::Parse(R"({"wave": 7, "enemy_type": "Knight", "numberOfEnemies": 5})"));
    // The wave before the starting one is included, so taking the first row of the reply would
    // bring on the wrong creatures.
    StartRaid(R"([
        {"wave": 6, "enemy_type": "Rat", "numberOfEnemies": 1, "attack": 5, "defense": 2, "health": 50},
        {"wave": "7", "enemy_type": "Rat", "numberOfEnemies": 2, "attack": 9.5, "defense": 4, "health": 70},
        {"wave": 8, "enemy_type": "Goblin", "numberOfEnemies": 1, "attack": 12, "defense": 6, "health": 90}])");
    EXPECT_EQ(Trail(), "ready");
    RaidsManager& raids = RaidsManager::Instance();
    EXPECT_EQ(Battle().Mode(), BattleManager::RAID_MODE);
    EXPECT_EQ(raids.ActiveRaid()->ID(), "1");
    EXPECT_EQ(raids.CurrentWave(), 7U);
    // The wave of five knights added before the start is gone: the reply's three waves replace
    // what was loaded, instead of joining it.
    EXPECT_EQ(raids.Waves().size(), 3U);
    EXPECT_EQ(Battle().Attacker()->ID(), "100001");

    // Creatures of one wave have its number as their id, so the two rats are told apart by
    // position.
    EXPECT_THAT(Ids(Battle().DefenderSquad()), ElementsAre("7@0", "7@1"));
    const BattleMember& rat = *Battle().Defender();
    EXPECT_EQ(&rat, Battle().DefenderSquad()[0].Get());
    EXPECT_EQ(rat.Level(), 14U);
    EXPECT_EQ(rat.Health(), 70U);
    EXPECT_EQ(rat.MaxHealth(), 70U);
    // A creature's attack loses its fraction, 9.5 becoming 9, whereas a player's is kept, as with
    // Tom's 14.5.
    EXPECT_EQ(rat.Attack(), 9);
    EXPECT_EQ(rat.Defense(), 4);
    EXPECT_EQ(rat.Rank(), -1);
    // The name shown is the text stored under the creature's type, "Rat", while the clip below
    // goes by the type itself.
    EXPECT_EQ(rat.NameTextfield()->Text(), "Sewer Rat");
    EXPECT_EQ(rat.BattleMc()->Name(), "Rat");
    // Creatures are not mirrored, though they are defenders like the cops, whose clips are.
    EXPECT_TRUE(FacesRight(rat.BattleMc()));
    EXPECT_EQ(rat.SpriteImage()->ClassName(), "RatImage");
    EXPECT_FALSE(rat.PetMc());
    EXPECT_FALSE(rat.PetObj());
    EXPECT_THAT(rat.Abilities(), IsEmpty());

    // Held so that the old rat can still be examined once the next wave has taken its place.
    const Ref<BattleMember> before = Battle().Defender();
    Battle().NextWave();
    EXPECT_EQ(raids.CurrentWave(), 8U);
    EXPECT_THAT(Ids(Battle().DefenderSquad()), ElementsAre("8@0"));
    EXPECT_EQ(Battle().Defender()->BattleMc()->Name(), "Goblin");
    EXPECT_FALSE(before->BattleMc());

    // Nothing is loaded for wave 9. The number still moves on and the squad is emptied, but here
    // that is no error, unlike an empty first wave.
    Battle().NextWave();
    EXPECT_EQ(raids.CurrentWave(), 9U);
    EXPECT_THAT(Battle().DefenderSquad(), IsEmpty());
    EXPECT_FALSE(Battle().Defender());
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(BattleTest, CreaturesLearnTheAbilitiesOfLevel75And100Only)
{
    // A start whose first wave holds nobody to fight is a failed start.
    StartRaid(R"([{"wave": 8, "enemy_type": "Rat", "numberOfEnemies": 1}])");
    // The raid starts at 7 and the reply holds wave 8 alone, so there is nobody to fight at the
    // start.
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(Battle().DefenderSquad(), IsEmpty());
    EXPECT_THAT(TakeReports(), ElementsAre("RaidWaves_Complete: There are no creatures in wave 7."));
    // The wave number is what counts: 74 is one short of ability 4, and 100 just reaches ability
    // 6. Ability 5, unlocked at 80, is missing even at 99 and 140, so creatures do not follow the
    // usual rule of having whatever their level unlocks.
    const std::pair<std::uint32_t, std::vector<std::string>> cases[] = {
        {74, {}}, {75, {"4"}}, {99, {"4"}}, {100, {"4", "6"}}, {140, {"4", "6"}}};
    RaidsManager& raids = RaidsManager::Instance();
    for (const auto& [wave, abilities] : cases) {
        raids.AddWave(Record{{"wave", wave}, {"enemy_type", "Rat"}, {"numberOfEnemies", 1}});
        // NextWave adds one before it looks up the wave, so the current one is set one lower: 73
        // for wave 74.
        raids.CurrentWave(wave - 1);
        Battle().NextWave();
        ASSERT_TRUE(Battle().Defender()) << wave;
        EXPECT_EQ(AbilityIds(*Battle().Defender()), abilities) << wave;
    }
}

TEST_F(BattleTest, ARaidStartThatFailsEndsInItsFailureCallback)
{
    RaidsManager::Instance().AddRaid(Json::Parse(R"({"id": "1", "enemy_type": "Rat", "highest_wave": 2})"));
    Battle().GetRaidBattleData("100001", "1", Note("ready"), Note("failed"));
    EXPECT_EQ(Sent("SelectRaidWaves.php"), (Record{{"id", "100001"}, {"raidId", "1"}}));
    // The three starts fail by a refusal, by a missing list of waves and by a creature without a
    // clip. The missing list alone goes unreported.
    Refuse("SelectRaidWaves.php");
    Battle().GetRaidBattleData("100001", "1", Note("ready"), Note("failed"));
    Answer("SelectRaidWaves.php", R"({"UserBattleData": []})");
    Battle().GetRaidBattleData("100001", "1", Note("ready"), Note("failed"));
    Answer("SelectRaidWaves.php", R"({"UserBattleData": [], "RaidWaves": [{"wave": 2, "enemy_type": "Dragon",
        "numberOfEnemies": 1}]})");
    EXPECT_EQ(Trail(), "failed failed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("RaidsManager.RaidWaves_Failed: "),
                                           "RaidWaves_Complete: There is no clip of the creature Dragon."));

    // The waves of the failed start are loaded still; the next wave of an unknown creature is reported alone.
    RaidsManager::Instance().CurrentWave(1);
    Battle().NextWave();
    EXPECT_THAT(TakeReports(), ElementsAre("BattleManager.NextWave: There is no clip of the creature Dragon."));
    // The failure of a later wave reaches no callback: those given to GetRaidBattleData are for
    // the start.
    EXPECT_EQ(Trail(), "");
}

TEST_F(BattleTest, AGauntletBringsOnItsBossesOneAtATimeWeakestFirst)
{
    LoadGauntletInfo();
    EXPECT_TRUE(Battle().SetupGauntlet());
    EXPECT_EQ(Battle().Mode(), BattleManager::GAUNTLET_MODE);
    const BattleMember& tom = *Battle().Attacker();
    // The player has position 1 here even though he stands alone, the same place he takes behind a
    // companion in a fight against a player.
    EXPECT_THAT(Ids(Battle().AttackerSquad()), ElementsAre("100001@1"));
    EXPECT_EQ(tom.Health(), 80U);
    // The gauntlet takes the current health as the maximum: 80.5 is cut to 80 for both, and the
    // row's maxHealth of 100 is not used.
    EXPECT_EQ(tom.MaxHealth(), 80U);
    EXPECT_EQ(tom.PetObj()->ID(), "2");
    EXPECT_EQ(tom.PetObj()->Attack(), 2.5);
    EXPECT_EQ(tom.PetMc()->Name(), "PetDog");
    EXPECT_TRUE(FacesRight(tom.BattleMc()));
    EXPECT_THAT(AbilityIds(tom), ElementsAre("1", "2", "3"));

    // The rows came strongest first, so starting with boss 1 shows that the order is by strength.
    EXPECT_THAT(Ids(Battle().DefenderSquad()), ElementsAre("1@1"));
    EXPECT_TRUE(FacesLeft(Battle().Defender()->BattleMc()));
    EXPECT_TRUE(FacesLeft(Battle().Defender()->PetMc()));
    // A boss's pet attack is cut to a whole number, 2.5 becoming 2, whereas the player's pet above
    // keeps its 2.5.
    EXPECT_EQ(Battle().Defender()->PetObj()->Attack(), 2);
    // Setting up takes the first boss out of the list, so five become four. That remainder is what
    // the results send as bosswicksLeft.
    EXPECT_EQ(GauntletManager::Instance().BattleInfoArray().size(), 4U);

    // Beaten by the first of five bosses: four are left.
    Battle().DoBattleResults(false, NoteResults(), Note("failed"));
    EXPECT_EQ(Sent("GauntletComplete.php"),
              (Record{{"id", "100001"}, {"gauntletId", "1"}, {"bosswicksLeft", "4"}, {"token", "tok"}}));
    Answer("GauntletComplete.php", R"({"BattleResults": [{"expGain": 10}], "Gauntlets": [{"id": "1"}]})");
    EXPECT_EQ(Trail(), R"(results in GAUNTLET_MODE [{"expGain":10}])");
    EXPECT_EQ(Battle().Mode(), "");
    // Settling the gauntlet also drops its battle info, so a new one has to load it again, as the
    // next part does.
    EXPECT_FALSE(GauntletManager::Instance().UserBattleInfo());
    EXPECT_EQ(GauntletManager::Instance().Gauntlets().size(), 1U);

    // A victory over every boss, or a defeat by the last, leaves none.
    LoadGauntletInfo();
    ASSERT_TRUE(Battle().SetupGauntlet());
    for (const std::string boss : {"2", "3", "4", "5"}) {
        ASSERT_TRUE(Battle().SetNextGauntletMember());
        EXPECT_EQ(Battle().Defender()->ID(), boss);
        // The beaten boss is removed before the next comes on, so the squad does not grow.
        EXPECT_EQ(Battle().DefenderSquad().size(), 1U);
    }
    // The list is used up after boss 5. The answer is false, and the last boss is gone from the
    // fight as well.
    EXPECT_FALSE(Battle().SetNextGauntletMember());
    EXPECT_FALSE(Battle().Defender());
    Battle().DoBattleResults(true, NoteResults(), Note("failed"));
    EXPECT_EQ(Sent("GauntletComplete.php")["bosswicksLeft"], "0");
}

TEST_F(BattleTest, AGauntletWithoutBossesIsNotSetUp)
{
    LoadGauntletInfo(0);
    // False means that there is nobody to fight. The mode and the attacker are set before the
    // bosses are looked at, so both are in place all the same.
    EXPECT_FALSE(Battle().SetupGauntlet());
    EXPECT_EQ(Battle().Mode(), BattleManager::GAUNTLET_MODE);
    EXPECT_EQ(Battle().Attacker()->ID(), "100001");
    EXPECT_FALSE(Battle().Defender());

    GauntletManager::Instance().RemoveAllGauntletInfo();
    // Without any battle info there is no player either, and the attacker of the earlier set-up is
    // cleared away instead of being left behind.
    EXPECT_FALSE(Battle().SetupGauntlet());
    EXPECT_FALSE(Battle().Attacker());
}

TEST_F(BattleTest, TheResultsOfAPlayerFightApplyTheirListsAndLeaveTheStatistics)
{
    LoadTexts({{"NewsResultsText", "{0} took {1} and {2}"}, {"NameFormat", ""}});
    StartPlayerFight();
    // Loaded just to show that the results of a player fight also drop the gauntlet's battle info,
    // checked further down.
    LoadGauntletInfo();
    Battle().DoBattleResults(true, NoteResults(), Note("failed"));
    // The outcome goes out as the text "true" or "false", not as a truth value.
    EXPECT_EQ(Sent("BattleComplete.php"),
              (Record{{"id", "100001"}, {"opponentId", "200002"}, {"winLose", "true"}, {"token", "tok"}}));
    Answer("BattleComplete.php",
           R"({"BattleResults": [{"expGain": "30", "stolenPurrweed": 5, "stolenCash": 12.5}], "AccountStats": )" +
               StatsBlock({{"level", 13}}) +
               R"(, "News": [{"opponent_name": "Rex", "purrweed_lost": 1, "cash_lost": 2}],
           "DailyRewards": [{"id": "1"}, {"id": "2"}], "Opponents": [{"id": "500005", "cat_idFK": 5}],
           "Gauntlets": [{"id": "3"}]})");
    // The keys come back in alphabetical order, since the callback writes the row out as JSON
    // again; the reply had them in another order.
    EXPECT_EQ(Trail(), R"(results in BATTLE_MODE [{"expGain":"30","stolenCash":12.5,"stolenPurrweed":5}])");
    EXPECT_EQ(Battle().Mode(), "");
    // The reply brings level 13, but the account stays at 12: the statistics are left to the
    // caller, who is handed the reply, while the news, rewards, opponents and gauntlets are
    // applied at once.
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Level(), 12U);
    EXPECT_THAT(NewsManager::Instance().NewsArray(), ElementsAre("Rex took 1 and 2"));
    EXPECT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 2U);
    ASSERT_EQ(OpponentsManager::Instance().OpponentsArray().size(), 1U);
    EXPECT_EQ(OpponentsManager::Instance().OpponentsArray()[0]->ID(), "500005");
    EXPECT_EQ(GauntletManager::Instance().Gauntlets()[0]->ID(), "3");
    EXPECT_FALSE(GauntletManager::Instance().UserBattleInfo());

    // Without a results row it still calls back; an unreadable one, or none at all, is a failure.
    StartPlayerFight();
    Battle().DoBattleResults(false, NoteResults(), Note("failed"));
    EXPECT_EQ(Sent("BattleComplete.php")["winLose"], "false");
    Answer("BattleComplete.php", "{}");
    // With no BattleResults in the reply, the caller gets a null value and has to allow for it.
    // Lists that are absent are left as they were, as the checks after the failures confirm.
    EXPECT_EQ(Trail(), "results in BATTLE_MODE null");
    const std::function<void()> failures[] = {
        [&] { Refuse("BattleComplete.php"); },
        [&] { Answer("BattleComplete.php", R"({"Opponents": 5})"); },
        // A block that cannot be read after one that can: the reply changes nothing.
        [&] {
            Answer("BattleComplete.php", R"({"News": [{"opponent_name": "Bo"}], "DailyRewards": [{"id": "9"}],
                                            "Opponents": [{"id": "600006", "cat_idFK": 5}], "Gauntlets": {"id": 4}})");
        },
    };
    for (const auto& fail : failures) {
        // A failed settlement clears the mode too, so each round needs a new fight to settle.
        StartPlayerFight();
        Battle().DoBattleResults(true, NoteResults(), Note("failed"));
        fail();
        EXPECT_EQ(Trail(), "failed");
        EXPECT_EQ(Battle().Mode(), "");
        // A refusal and an unreadable reply share this label, unlike in a cop fight, where an
        // unreadable reply has its own.
        EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("BattleManager.BattleResults_Failed: ")));
        // These are still the entries of the first reply. In the third case the news and rewards
        // could be read, and they must not get through when a later block fails.
        EXPECT_THAT(NewsManager::Instance().NewsArray(), ElementsAre("Rex took 1 and 2"));
        EXPECT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 2U);
        EXPECT_EQ(OpponentsManager::Instance().OpponentsArray()[0]->ID(), "500005");
    }
}

TEST_F(BattleTest, ResultsThatCannotBeSentAreReportedAndTold)
{
    StartPlayerFight();
    // The request needs the account's id and token, so without an account it fails before anything
    // is sent. The caller must still be told, and the mode cleared, or the fight would never end
    // for the screen.
    AccountManager::Instance().Account(nullptr);
    Battle().DoBattleResults(true, NoteResults(), Note("failed"));
    EXPECT_EQ(Trail(), "failed");
    EXPECT_EQ(Battle().Mode(), "");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("BattleManager.DoBattleResults: ")));
    EXPECT_FALSE(IsOpen("BattleComplete.php"));
}

TEST_F(BattleTest, RowsWithoutTheChosenIdsLeaveTheMainFightersNone)
{
    Battle().GetBattleData("100001", "999999", Note("ready"), Note("failed"));
    Answer("SelectBattleData.php", R"({"UserBattleData": [)" + FighterRow("300003", "Squaddie") +
                                       R"(], "OpponentBattleData": [)" + FighterRow("200002", "Rex") + "]}");
    // Rows for other ids do not fail the set-up. The squads are filled, but a caller has to be
    // ready for main fighters that are null.
    EXPECT_EQ(Trail(), "ready");
    EXPECT_EQ(Battle().AttackerSquad().size(), 1U);
    EXPECT_EQ(Battle().DefenderSquad().size(), 1U);
    EXPECT_FALSE(Battle().Attacker());
    EXPECT_FALSE(Battle().Defender());
}

TEST_F(BattleTest, AWonCopFightCallsBackAndALostOneChangesTheScreen)
{
    const Ref<Cop> cop = StartCopFight();
    // Takes the "ready" of StartCopFight off the trail, so that the next check sees the results
    // alone.
    Trail();
    Battle().DoBattleResults(true, NoteResults(), Note("failed"));
    // The cop's id and the quantity of 250 come from the set-up; the caller passes neither to
    // DoBattleResults.
    EXPECT_EQ(Sent("BattleCopComplete.php"),
              (Record{{"id", "100001"}, {"copId", "4"}, {"quantity", "250"}, {"winLose", "true"}, {"token", "tok"}}));
    // Leaving the game now must not report the player as jailed.
    EXPECT_FALSE(Battle().ActiveCop());
    // The won fight goes by the "victory" of the reply's row, here a text, and calls back like a
    // fight against a player.
    Answer("BattleCopComplete.php", R"({"BattleResults": [{"victory": "1", "expGain": 7}], "DailyRewards": []})");
    EXPECT_EQ(Trail(), R"(results in BATTLE_COP_MODE [{"expGain":7,"victory":"1"}])");
    EXPECT_EQ(Battle().Mode(), "");
    EXPECT_FALSE(AccountManager::Instance().Account()->Jail()->IsInJail());

    // Back in play the board shows the statistics of the reply; the jail applies none.
    const struct
    {
        std::string_view jail;
        std::string_view screen;
        int replyLevel;
        std::uint32_t level;
    } losses[] = {
        {R"({"isInJail": 0, "serverTime": "2026-05-07 12:00:00", "leaveTime": "2026-05-07 14:00:00",
             "leaveCost": 1})",
         "main screen", 30, 30},
        {R"({"isInJail": 1, "serverTime": "2026-05-07 12:00:00", "leaveTime": null, "leaveCost": 1})", "main screen",
         31, 31},
        {R"({"isInJail": "1", "serverTime": "2001-01-01 00:00:00", "leaveTime": "2026-05-07 14:00:00",
             "leaveCost": "12"})",
         "jail screen", 40, 31},
    };
    for (const auto& [jail, screen, replyLevel, level] : losses) {
        StartCopFight();
        Trail();
        Battle().DoBattleResults(false, NoteResults(), Note("failed"));
        Answer("BattleCopComplete.php", R"({"BattleResults": [{"victory": 0}], "AccountStats": )" +
                                            StatsBlock({{"level", replyLevel}}) + R"(, "Jail": [)" + std::string(jail) +
                                            "]}");
        EXPECT_EQ(Trail(), screen) << jail;
        EXPECT_EQ(Battle().Mode(), "");
        // The third reply carries level 40 and is not applied, so the level is still the 31 that
        // the second one set.
        EXPECT_EQ(AccountManager::Instance().Account()->Stats().Level(), level) << jail;
    }
    const Jailobject& jail = *AccountManager::Instance().Account()->Jail();
    EXPECT_TRUE(jail.IsInJail());
    // The reply's own server time, from 2001, is not used: the jail runs on the game's server
    // clock, so its countdown agrees with the other timers.
    EXPECT_EQ(jail.ServerTime(), ServerTimeManager::Instance().CurrDate());
    // The reply writes its dates with hyphens and this one has slashes; both stand for the same
    // moment.
    EXPECT_EQ(jail.LeaveTime(), Platform::Date::Parse("2026/05/07 14:00:00"));
    EXPECT_EQ(jail.Leavecost(), 12U);
    EXPECT_THAT(TakeReports(), IsEmpty());

    // A reply that does not say who won fails under its own label.
    StartCopFight();
    Trail();
    Battle().DoBattleResults(false, NoteResults(), Note("failed"));
    // An empty jail is no trouble by itself; the missing results row is what fails, because
    // without it there is no telling whether to call back or to change the screen.
    Answer("BattleCopComplete.php", R"({"Jail": []})");
    EXPECT_EQ(Trail(), "failed");
    EXPECT_EQ(Battle().Mode(), "");
    EXPECT_THAT(TakeReports(), ElementsAre("BattleManager.BattleCopResults_Complete: BattleResults has no row."));
}

} // namespace

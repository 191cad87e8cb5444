/*
 * Exercises the gauntlets' catalogue and battle info by playing the server. A call on the manager
 * makes a request, the test answers it with canned JSON or refuses it, and the trail then shows
 * which callback ran. Reading the trail or the reports also empties them, so an expectation sees
 * what happened since the last reading. The managers are reached through their shared instances,
 * and tests that ask for battle info load the account first, whose id the request carries. Besides
 * the good path, the tests pin down what is kept when a reply cannot be used.
 */
#include "tests/Support/CannedGameTest.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/BuffsManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/RaidsManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The player and three bosses, out of order, with numbers as texts where a server may send them so.
constexpr std::string_view BATTLE_INFO = R"({
    "User": [{"id": "100001", "name": "Tom", "level": "12", "health": 80.5, "attack": 14.5, "defense": 96,
              "rank": 40, "cat_idFK": 3, "petId": 2, "petNameId": "PetDogText", "petAttack": 2.5,
              "petDefense": "1.5", "petHeal": 4.75, "petHealCooldown": 30, "petLevel": 3}],
    "Opponents": [
        {"id": "b30", "name": "Big", "level": 20, "health": 300, "attack": "30", "defense": 9, "rank": 1,
         "cat_idFK": 5, "petId": 7, "petNameId": "JackText", "petAttack": 2.5, "petDefense": 1.9, "petHeal": "3.99",
         "petHealCooldown": 20, "petLevel": 4},
        {"id": "b10", "name": "Small", "level": 10, "health": 100, "attack": 10, "defense": 3, "rank": 3,
         "cat_idFK": 6, "petId": 1, "petNameId": "PetCatText", "petAttack": 0, "petDefense": 0, "petHeal": 0,
         "petHealCooldown": 0, "petLevel": 1},
        {"id": "b20", "name": "Middle", "level": 15, "health": 200, "attack": 20.25, "defense": 6, "rank": 2,
         "cat_idFK": 7, "petId": 1, "petNameId": "PetCatText", "petAttack": 1, "petDefense": 1, "petHeal": 1,
         "petHealCooldown": 10, "petLevel": 2}]})";

// The first row has a count sent as text and a cost of 2.9, which show that texts are read as
// numbers and that fractions are cut. The second has no attempts left, so a reply that sets them
// to 3 is seen to change something.
constexpr std::string_view GAUNTLETS = R"([
    {"id": "1", "number_of_bosswicks": "5", "lvlUnlocked": 10, "stamina_cost": 4, "attempts_cost": 2.9,
     "attempts": 3},
    {"id": "2", "number_of_bosswicks": 7, "lvlUnlocked": 20, "stamina_cost": 6, "attempts_cost": 4, "attempts": 0}])";

struct GauntletTest : CannedGameTest
{
    GauntletManager& Gauntlets() { return GauntletManager::Instance(); }

    // Adds row by row, as AddGauntlet appends: calling this twice in a test would double the list
    // rather than replace it.
    void LoadCatalogue()
    {
        for (const Value& row : Json::Parse(GAUNTLETS).AsList())
            Gauntlets().AddGauntlet(row);
    }

    // Runs a whole round trip and reads the trail, so the "ready" it causes does not turn up in
    // the caller's own expectations. A failed ASSERT here leaves this helper but not the test that
    // called it.
    void LoadInfo(const std::string& gauntletId = "1")
    {
        Gauntlets().GetBattleInfo(gauntletId, Note("ready"), Note("failed"));
        Answer("SelectGauntletBattleData.php", BATTLE_INFO);
        ASSERT_EQ(Trail(), "ready");
    }

    // Keeps the manager's own order, which is what lets ElementsAre check the sorting as well as
    // the contents.
    std::vector<std::string> BossIds()
    {
        std::vector<std::string> ids;
        for (const Ref<BattleInfo>& boss : Gauntlets().BattleInfoArray())
            ids.push_back(boss->ID());
        return ids;
    }

    // Builds a reply with all three blocks, in which the gauntlets alone vary. That text is pasted
    // in as it is, so a test can pass rows that cannot be read while the statistics and the
    // rewards stay good. The 44 gold fish are the mark by which a test knows that the statistics
    // were applied.
    static std::string AttemptsReply(std::string_view gauntlets)
    {
        return R"({"AccountStats": )" + StatsBlock({{"goldFish", 44}}) + R"(, "Gauntlets": )" + std::string(gauntlets) +
               R"(, "DailyRewards": [{"id": "9", "name_id": "WinText", "type": "Battle", "cashAmt": 5,
                   "purrweedAmt": 0, "goldFishAmt": 0, "completeAmt": 3, "accountAmount": 1}]})";
    }
};

// Making a manager with New, outside its accessor, raises an error, and ErrorOf turns it into a
// text. The texts are compared whole, so a change of wording or spelling in a guard fails here.
TEST_F(GauntletTest, TheBattlesManagersAreMadeOnlyByTheirAccessors)
{
    // The gauntlets' guard spells the class as the rest of the system does.
    EXPECT_EQ(ErrorOf([] { New<GauntletManager>(); }),
              "Error: Instantiation failed: Use GuantletManager.getInstance() instead of new.");
    EXPECT_EQ(ErrorOf([] { New<RaidsManager>(); }),
              "Error: Instantiation failed: Use RaidsManager.getInstance() instead of new.");
    EXPECT_EQ(ErrorOf([] { New<BattleManager>(); }),
              "Error: Instantiation failed: Use BattleManager.getInstance() instead of new.");
    EXPECT_EQ(ErrorOf([] { New<BuffsManager>(); }),
              "Error: Instantiation failed: Use BuffsManager.getInstance() instead of new.");
}

TEST_F(GauntletTest, TheCatalogueReadsItsRowsAndTheLastOfAnIdWins)
{
    LoadCatalogue();
    // A second row with the id "1" is appended and not merged: the list grows from 2 to 3 and its
    // first entry still has 5 bosswicks, while a search by id finds the new row with 9.
    Gauntlets().AddGauntlet(Json::Parse(R"({"id": "1", "number_of_bosswicks": 9})"));
    ASSERT_EQ(Gauntlets().Gauntlets().size(), 3U);
    const Gauntlet& first = *Gauntlets().Gauntlets()[0];
    EXPECT_EQ(first.NumberOfBosswicks(), 5U);
    EXPECT_EQ(first.LevelUnlocked(), 10U);
    EXPECT_EQ(first.StaminaCost(), 4U);
    // The row says 2.9; the fraction is cut, not rounded to 3.
    EXPECT_EQ(first.AttemptsCost(), 2U);
    EXPECT_EQ(first.Attempts(), 3U);
    EXPECT_EQ(Gauntlets().GetGauntlet("1")->NumberOfBosswicks(), 9U);
    // An unknown id gives null, so callers have to test the result before they use it.
    EXPECT_FALSE(Gauntlets().GetGauntlet("3"));

    // A reset leaves the battle info alone, and a bad row leaves the old list.
    LoadAccount();
    LoadInfo();
    Gauntlets().ResetGauntlets(Json::Parse(R"([{"id": "4"}])"));
    EXPECT_EQ(Gauntlets().Gauntlets().size(), 1U);
    EXPECT_EQ(Gauntlets().BattleInfoArray().size(), 3U);
    // The first row is good and the second is a list instead of a record. The front must still be
    // "4" afterwards, so the good row "5" may not replace the old list before the rows after it
    // have been read. Comparing with "no error" asks for some error without fixing its text.
    EXPECT_NE(ErrorOf([&] { Gauntlets().ResetGauntlets(Json::Parse(R"([{"id": "5"}, [1]])")); }), "no error");
    EXPECT_EQ(Gauntlets().Gauntlets().front()->ID(), "4");
}

// The reply lists b30, b10, b20 and the manager gives b10, b20, b30. In this data level, health,
// attack and defense all rise in that order while rank falls, so the test fixes the order but not
// which value decides it.
TEST_F(GauntletTest, TheBossesComeWeakestFirstAndTheirPetsInWholeNumbers)
{
    LoadAccount();
    Gauntlets().GetBattleInfo("1", Note("ready"), Note("failed"));
    EXPECT_EQ(Sent("SelectGauntletBattleData.php"), (Record{{"id", "100001"}, {"gauntletId", "1"}}));
    Answer("SelectGauntletBattleData.php", BATTLE_INFO);
    EXPECT_EQ(Trail(), "ready");
    EXPECT_EQ(Gauntlets().ActiveGauntlet(), "1");
    EXPECT_THAT(BossIds(), ElementsAre("b10", "b20", "b30"));

    const BattleInfo& user = *Gauntlets().UserBattleInfo();
    EXPECT_EQ(user.Level(), 12U);
    EXPECT_EQ(user.Health(), 80.5);
    EXPECT_EQ(user.CatID(), 3U);
    EXPECT_EQ(user.PetID(), 2U);
    EXPECT_EQ(user.PetNameID(), "PetDogText");
    EXPECT_EQ(user.PetAttack(), 2.5);
    // Sent as the text "1.5". The player's pet keeps its fractions, unlike the pets of the bosses
    // below.
    EXPECT_EQ(user.PetDefense(), 1.5);
    EXPECT_EQ(user.PetHeal(), 4.75);
    EXPECT_EQ(user.PetHealCooldown(), 30U);
    EXPECT_EQ(user.PetLevel(), 3U);

    const BattleInfo& big = *Gauntlets().BattleInfoArray().back();
    EXPECT_EQ(big.Attack(), 30);
    // A boss's pet has its fractions cut: 2.5 becomes 2, 1.9 becomes 1 and the text "3.99" becomes
    // 3. Rounding would give 2 and 4 for the last two.
    EXPECT_EQ(big.PetAttack(), 2);
    EXPECT_EQ(big.PetDefense(), 1);
    EXPECT_EQ(big.PetHeal(), 3);
    EXPECT_EQ(big.PetLevel(), 4U);
    EXPECT_EQ(big.PetHealCooldown(), 20U);

    // The info of a second gauntlet replaces the first's whole.
    Gauntlets().GetBattleInfo("2", Note("ready"), Note("failed"));
    // These rows lack most fields, among them the level, the health and everything about the pet,
    // and the reply is still accepted. Three bosses become one, so nothing of the first gauntlet
    // is mixed in.
    Answer("SelectGauntletBattleData.php", R"({"User": [{"id": "100001", "name": "Tom", "cat_idFK": 3}],
        "Opponents": [{"id": "c1", "name": "Other", "attack": 5, "cat_idFK": 4}]})");
    EXPECT_EQ(Trail(), "ready");
    EXPECT_EQ(Gauntlets().ActiveGauntlet(), "2");
    EXPECT_THAT(BossIds(), ElementsAre("c1"));

    // Clears the player, the active gauntlet and the bosses together; afterwards the player is
    // null and the active id is an empty text.
    Gauntlets().RemoveAllGauntletInfo();
    EXPECT_FALSE(Gauntlets().UserBattleInfo());
    EXPECT_EQ(Gauntlets().ActiveGauntlet(), "");
    EXPECT_THAT(BossIds(), IsEmpty());
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(GauntletTest, AReplyThatCannotBeUsedFailsAndKeepsTheInfoOfBefore)
{
    LoadAccount();
    LoadInfo();
    // Held across the loop, so that each failed reply can be compared with the player's info from
    // before it.
    const Ref<BattleInfo> user = Gauntlets().UserBattleInfo();
    // A block that is missing or null fails without a report. A block that is there but cannot be
    // used, because it is empty where a row is needed, has a bad number or is a record instead of
    // a list, fails with a report that says why.
    const struct
    {
        std::string_view reply;
        const char* report; ///< Null for none.
    } cases[] = {
        {R"({"Opponents": []})", nullptr},
        {R"({"User": [{"id": "100001"}], "Opponents": null})", nullptr},
        {R"({"User": [], "Opponents": []})", "GauntletBattleInfo_Complete: User has no row."},
        {R"({"User": [{"id": "100001"}], "Opponents": [{"id": "b1", "attack": "strong"}]})",
         "GauntletBattleInfo_Complete: attack is not a number: \"strong\""},
        {R"({"User": [{"id": "100001"}], "Opponents": {"id": "b1"}})",
         "GauntletBattleInfo_Complete: Opponents is not a list: a record"},
    };
    for (const auto& [reply, report] : cases) {
        Gauntlets().GetBattleInfo("1", Note("ready"), Note("failed"));
        Answer("SelectGauntletBattleData.php", reply);
        EXPECT_EQ(Trail(), "failed") << reply;
        if (report)
            EXPECT_THAT(TakeReports(), ElementsAre(report)) << reply;
        else
            EXPECT_THAT(TakeReports(), IsEmpty()) << reply;
        // The third to fifth replies have a User block that is empty or paired with bad Opponents.
        // Player and bosses have to stay together, so neither may change unless both can be read.
        EXPECT_EQ(Gauntlets().UserBattleInfo(), user);
        EXPECT_EQ(Gauntlets().BattleInfoArray().size(), 3U);
    }

    Gauntlets().GetBattleInfo("1", Note("ready"), Note("failed"));
    Refuse("SelectGauntletBattleData.php");
    EXPECT_EQ(Trail(), "failed");
    // A refused request is reported under another label than an answer that could not be used, so
    // the two can be told apart in the reports.
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("GauntletBattleInfo_Failed: ")));

    // An empty list of bosses is no failure.
    Gauntlets().GetBattleInfo("1", Note("ready"), Note("failed"));
    // An empty list counts as an answer and replaces the three bosses, whereas the null in the
    // cases above is a failure.
    Answer("SelectGauntletBattleData.php", R"({"User": [{"id": "100001"}], "Opponents": []})");
    EXPECT_EQ(Trail(), "ready");
    EXPECT_THAT(BossIds(), IsEmpty());
}

TEST_F(GauntletTest, BoughtAttemptsApplyTheReplyAndAFailureIsHeard)
{
    LoadAccount();
    LoadCatalogue();
    const Record payload{{"id", "100001"}, {"gauntletId", "2"}, {"token", "tok"}, {"quantity", "3"}};
    Gauntlets().AddGauntletAttempts(payload, Note("done"), Note("failed"));
    // The caller builds the payload and the manager sends it on unchanged, so the id, the token
    // and the quantity must already be in it.
    EXPECT_EQ(Sent("AddGauntletAttempts.php"), payload);
    Answer("AddGauntletAttempts.php", AttemptsReply(R"([{"id": "2", "number_of_bosswicks": 7, "attempts": 3}])"));
    EXPECT_EQ(Trail(), "done");
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 44U);
    // The catalogue had two rows and the reply carries one, so a size of 1 shows that the reply
    // replaces the list and does not update single rows.
    ASSERT_EQ(Gauntlets().Gauntlets().size(), 1U);
    EXPECT_EQ(Gauntlets().GetGauntlet("2")->Attempts(), 3U);
    EXPECT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 1U);

    // Two failures run before the trail is read: the first request is refused, and the second is
    // answered with a list where the number of attempts belongs. Both end in the same callback and
    // under the same report label.
    Gauntlets().AddGauntletAttempts(payload, Note("done"), Note("failed"));
    Refuse("AddGauntletAttempts.php");
    Gauntlets().AddGauntletAttempts(payload, Note("done"), Note("failed"));
    Answer("AddGauntletAttempts.php", AttemptsReply(R"([{"id": "2", "attempts": []}])"));
    EXPECT_EQ(Trail(), "failed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("GuantletManager.AddGuantletAttempts_Failed: "),
                                           StartsWith("GuantletManager.AddGuantletAttempts_Failed: ")));
    // The statistics, which came first, stay applied; the catalogue stays as it was.
    EXPECT_EQ(Gauntlets().GetGauntlet("2")->Attempts(), 3U);
}

} // namespace

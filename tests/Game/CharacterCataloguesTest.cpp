/*
 * Feeds JSON rows to the cat, pet, ability and level managers and checks which rows they keep and
 * how they read them. The pet tests also play the server: a call sends a request, Sent shows its
 * fields, and Answer or Refuse ends it, which runs one of the two callbacks. Note and Hear write
 * to a trail that shows the order of events. Reading Trail or TakeReports also empties it, so each
 * check covers only what happened since the last one.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/PetsManager.h"
#include "platform/Data/Json.h"

#include <limits>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;

// Mixes quoted and bare numbers, so each parsed row covers both forms. The extra text goes in just
// before the closing brace and must therefore start with a comma; it may repeat a key that the row
// already has.
std::string PetRow(std::string_view id, std::string_view extra = "")
{
    return R"({"id": ")" + std::string(id) +
           R"(", "name_id": "PetName", "attack": "2.5", "defense": 3, "heal": 10, "healCooldown": "30", "level": 2,
              "maxLevel": 10, "upgradeCost": 99.5, "unlockCost": 40, "lvlUnlocked": 5)" +
           std::string(extra) + "}";
}

struct CharacterCataloguesTest : CannedGameTest
{
    PetsManager& Pets() { return PetsManager::Instance(); }

    std::vector<std::string> PetIds()
    {
        std::vector<std::string> ids;
        for (const auto& pet : Pets().Pets())
            ids.push_back(pet->ID());
        return ids;
    }
};

TEST_F(CharacterCataloguesTest, ACatWithoutAPictureIsLeftOutAndEachReadGivesABitmapOfItsOwn)
{
    auto& cats = CatsManager::Instance();
    // Ids 3 and "4" are kept, whether bare or quoted. "999" has no picture and is dropped without
    // a report, while the array [4] is not a number and gives the single report expected below.
    for (const std::string_view row : {R"({"id": 3})", R"({"id": "999"})", R"({"id": "4"})", R"({"id": [4]})"})
        cats.AddCat(Json::Parse(row));
    ASSERT_EQ(cats.GetCatsArray().size(), 2U);
    EXPECT_EQ(cats.GetCatsArray()[1]->ID(), 4U);
    EXPECT_FALSE(cats.GetImage(999));
    EXPECT_FALSE(cats.GetCat(999));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("id is not a number")));

    const Ref<Bitmap> first = cats.GetImage(3);
    const Ref<Bitmap> second = cats.GetImage(3);
    ASSERT_TRUE(first && second);
    // Two reads give two objects, yet the pixel comparison below shows that both carry the same
    // picture.
    EXPECT_NE(first, second);
    EXPECT_GT(first->Width(), 0);
    EXPECT_EQ(first->Buffer()->ReadPixels(), second->Buffer()->ReadPixels());
}

TEST_F(CharacterCataloguesTest, PetsAreReadByTheGamesRulesAndOnlyThoseWithAClipStay)
{
    // Pet 9 has no clip and is left out. Pet 8 shows that the text "0" reads as false, and pet 1
    // that a row without isUnlocked counts as unlocked.
    for (const std::string& row : {PetRow("1"), PetRow("9"), PetRow("8", R"(, "isUnlocked": "0")")})
        Pets().AddPet(Json::Parse(row));
    EXPECT_THAT(PetIds(), ElementsAre("1", "8"));
    const Pet& pet = *Pets().GetPet("1");
    EXPECT_EQ(pet.Attack(), 2.5);
    EXPECT_EQ(pet.HealCooldown(), 30U);
    EXPECT_EQ(pet.UpgradeCost(), 99.5);
    EXPECT_TRUE(pet.IsUnlocked());
    EXPECT_FALSE(pet.HealTime());
    EXPECT_FALSE(Pets().GetPet("8")->IsUnlocked());

    EXPECT_TRUE(PetsManager::GetPetMC("7"));
    // Both clips live until the end of this statement, so they cannot compare equal by one reusing
    // the other's address.
    EXPECT_NE(PetsManager::GetPetMC("7"), PetsManager::GetPetMC("7"));
    EXPECT_FALSE(PetsManager::GetPetMC("0"));
    EXPECT_FALSE(PetsManager::GetPetMC("9"));
}

TEST_F(CharacterCataloguesTest, APetReplyAppliesItsBlocksBeforeItCallsBack)
{
    // The replies below carry AccountStats, which need a loaded account to be applied to.
    LoadAccount();
    Pets().AddPet(Json::Parse(PetRow("1")));
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, Hear("changed"));

    const Record unlock{{"id", "100001"}, {"petId", "2"}, {"token", "tok"}};
    Pets().UnlockPet(unlock, Note("unlocked"), Note("failed"));
    EXPECT_EQ(Sent("UnlockPet.php"), unlock);
    Answer("UnlockPet.php", R"({"Pets": [)" + PetRow("1") + "," + PetRow("2") + R"(], "AccountStats": )" +
                                StatsBlock({{"goldFish", 10}}) + "}");
    // The change of statistics is heard first, so a callback already sees the new state.
    EXPECT_EQ(Trail(), "changed unlocked");
    // Pet 1 was there before and the reply lists it again, yet it appears once: the block replaces
    // the list and is not added to it.
    EXPECT_THAT(PetIds(), ElementsAre("1", "2"));

    Pets().UpgradePet({{"id", "100001"}, {"petId", "2"}, {"token", "tok"}, {"quantity", 3}}, Note("upgraded"),
                      Note("failed"));
    // The number 3 goes out as the text "3".
    EXPECT_EQ(Sent("UpdateAccountPets.php")["quantity"], Value("3"));
    Answer("UpdateAccountPets.php", R"({"AccountStats": )" + StatsBlock() + "}");
    EXPECT_EQ(Trail(), "changed upgraded");
    EXPECT_THAT(PetIds(), ElementsAre("1", "2"));

    // A block that the reply does not carry changes nothing.
    Pets().UpgradePet({}, Note("upgraded"), Note("failed"));
    // Only pet 2 is listed, so pet 1 disappears. With no AccountStats block, "changed" is not
    // heard either.
    Answer("UpdateAccountPets.php", R"({"Pets": [)" + PetRow("2") + "]}");
    EXPECT_EQ(Trail(), "upgraded");
    EXPECT_THAT(PetIds(), ElementsAre("2"));
    Pets().UnlockPet({}, Note("unlocked"), Note("failed"));
    Answer("UnlockPet.php", "{}");
    EXPECT_EQ(Trail(), "unlocked");
    EXPECT_THAT(PetIds(), ElementsAre("2"));
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

TEST_F(CharacterCataloguesTest, AFailedOrUnreadablePetReplyKeepsThePetsAndTheStatisticsAndTellsTheCaller)
{
    LoadAccount();
    Pets().AddPet(Json::Parse(PetRow("1")));
    Pets().UnlockPet({}, Note("unlocked"), Note("failed"));
    Refuse("UnlockPet.php");
    Pets().UpgradePet({}, Note("upgraded"), Note("failed"));
    // The row now holds level twice, 2 and then "high". The later one counts, which makes the pet
    // unreadable.
    Answer("UpdateAccountPets.php", R"({"Pets": [)" + PetRow("2", R"(, "level": "high")") + "]}");
    EXPECT_EQ(Trail(), "failed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("PetsManager.UnlockPet_Failed: error occured"),
                                           testing::StartsWith("PetsManager.UnlockPet_Failed: ")));
    EXPECT_THAT(PetIds(), ElementsAre("1"));

    // Whatever block cannot be read, none is applied.
    const std::string pets = R"({"Pets": [)" + PetRow("2") + "]";
    // The shared start lacks its closing brace, which each reply adds. Its pets are readable both
    // times; the first reply fails on a time given as "later", the second on an empty DailyRewards
    // block after readable statistics. All blocks must therefore be read before the first is
    // stored.
    for (const std::string& reply :
         {pets + R"(, "AccountStats": )" + StatsBlock({{"rank_rewards_time", "later"}}) + "}",
          pets + R"(, "AccountStats": )" + StatsBlock({{"goldFish", 10}}) + R"(, "DailyRewards": {}})"}) {
        Pets().UpgradePet({}, Note("upgraded"), Note("failed"));
        Answer("UpdateAccountPets.php", reply);
        EXPECT_EQ(Trail(), "failed") << reply;
        EXPECT_THAT(PetIds(), ElementsAre("1")) << reply;
        // 50 is the loaded account's amount; 10 would mean that the second reply's statistics had
        // been applied.
        EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 50U) << reply;
        EXPECT_EQ(TakeReports().size(), 1U);
    }
}

TEST_F(CharacterCataloguesTest, AbilitiesNeedAButtonAndTheirCooldownsReset)
{
    auto& abilities = AbilitiesManager::Instance();
    // Abilities 1 and 6 have a button and stay, 7 has none and is left out.
    for (const std::string_view id : {"1", "7", "6"})
        abilities.AddAbility(
            Json::Parse(R"({"id": ")" + std::string(id) +
                        R"(", "name_id": "X", "lvlUnlocked": "75", "attack": 1.5, "cooldown_secs": 20})"));
    ASSERT_EQ(abilities.Abilities().size(), 2U);
    const Ability& six = *abilities.GetAbility("6");
    EXPECT_EQ(six.LevelUnlocked(), 75U);
    EXPECT_EQ(six.Attack(), 1.5);
    EXPECT_FALSE(abilities.GetAbility("7"));
    EXPECT_TRUE(AbilitiesManager::GetSprite(6));
    EXPECT_FALSE(AbilitiesManager::GetSprite(0));

    for (const auto& ability : abilities.Abilities())
        ability->CooldownDate(Date(1000));
    // Copied while the cooldown is still set, so the empty date checked at the end shows that a
    // copy does not take the cooldown along.
    const Ref<Ability> copy = six.Copy();
    abilities.ResetCooldownDates();
    EXPECT_FALSE(abilities.GetAbility("1")->CooldownDate());
    EXPECT_FALSE(abilities.GetAbility("6")->CooldownDate());
    EXPECT_EQ(copy->ID(), "6");
    EXPECT_FALSE(copy->CooldownDate());
}

TEST_F(CharacterCataloguesTest, LevelsAreKeptInOrderAndTheTopHasNoNext)
{
    auto& levels = LevelManager::Instance();
    // The rows come as 3, 1, 2, so the lookups below rely on the manager's ordering and not on the
    // order of arrival. The fourth is reported and skipped.
    for (const std::string_view row :
         {R"({"level": 3, "experience": 900, "healthGain": 5})", R"({"level": "1", "experience": "0"})",
          R"({"level": 2, "experience": 400.5})", R"({"level": "two"})"})
        levels.AddLevel(Json::Parse(row));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("level is not a number")));
    // The argument is the current level: for 1 the answer is level 2's experience, 400.5.
    EXPECT_EQ(levels.GetNextLevelExp(1), 400.5);
    EXPECT_EQ(levels.GetNextLevelExp(2), 900);
    // Above the top level the answer is the largest double, a threshold that no ordinary
    // experience reaches, so callers need no special case.
    EXPECT_EQ(levels.GetNextLevelExp(3), std::numeric_limits<double>::max());
    EXPECT_EQ(levels.getLevelObj(3)->Health(), 5U);
    EXPECT_FALSE(levels.getLevelObj(4));
}

} // namespace

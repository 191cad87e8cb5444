/*
 * Feeds single rows to the weapon, shop pack, potion and buyer managers, then checks which rows
 * are kept and how their fields are converted. The managers are reached through Instance(), and
 * the exact list sizes and indexes asserted need each list to be empty when a test starts. Two
 * kinds of dropped row are told apart: a row with no picture for its id leaves no report, while a
 * row with an unreadable number leaves one that names the field.
 */
#include "tests/Support/CannedGameTest.h"

#include "game/Managers/PotionsManager.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Managers/ShopManager.h"
#include "game/Managers/WeaponsManager.h"
#include "platform/Data/Json.h"

#include <cmath>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct ShopCataloguesTest : CannedGameTest
{
    static WeaponsManager& Weapons() { return WeaponsManager::Instance(); }

    // Some numbers are given as text and some as numbers, so one row covers both forms. The "2.9"
    // shows that a fraction is cut off and not rounded, because AmountOwned() must then be 2.
    static Record Weapon(std::uint32_t id)
    {
        return {{"id", id},      {"name", "KnifeText"}, {"attack", "12"}, {"defense", 3},
                {"cost", "150"}, {"lvlUnlocked", 4},    {"owned", "2.9"}, {"maxOwned", 10}};
    }

    static std::vector<std::uint32_t> WeaponIds()
    {
        std::vector<std::uint32_t> ids;
        // Ids are gathered in list order with duplicates kept, so ElementsAre checks the order and
        // the repeats as well.
        for (const Ref<WeaponObject>& weapon : Weapons().Weapons())
            ids.push_back(weapon->ID());
        return ids;
    }
};

TEST_F(ShopCataloguesTest, AWeaponIsReadWithItsPictureAndOneWithoutAPictureIsLeftOutSilently)
{
    Weapons().AddWeapon(Weapon(3));
    // Ids 41 and 0 lie just outside the ids with a picture, since 1 and 40 both have one. Neither
    // row may be kept.
    Weapons().AddWeapon(Weapon(41));
    Weapons().AddWeapon(Weapon(0));
    EXPECT_THAT(TakeReports(), IsEmpty());
    // The size is asserted first because the next line takes a reference to element 0.
    ASSERT_EQ(Weapons().Weapons().size(), 1U);
    const WeaponObject& knife = *Weapons().Weapons()[0];
    EXPECT_EQ(knife.ID(), 3U);
    EXPECT_EQ(knife.Name(), "KnifeText");
    EXPECT_EQ(knife.Attack(), 12U);
    EXPECT_EQ(knife.Defense(), 3U);
    EXPECT_EQ(knife.Cost(), 150U);
    EXPECT_EQ(knife.LevelUnlocked(), 4U);
    EXPECT_EQ(knife.AmountOwned(), 2U);
    EXPECT_EQ(knife.MaxOwned(), 10U);
    ASSERT_TRUE(knife.SpriteImage());
    EXPECT_EQ(knife.SpriteImage()->ClassName(), "Knife");

    EXPECT_EQ(WeaponsManager::GetSprite(40)->ClassName(), "Nuke");
    // Each call must give a new sprite. Two null results would be equal, so this also proves that
    // id 1 has a picture.
    EXPECT_NE(WeaponsManager::GetSprite(1), WeaponsManager::GetSprite(1));
    EXPECT_FALSE(WeaponsManager::GetSprite(41));
}

TEST_F(ShopCataloguesTest, AResetReplacesTheWeaponsAndReportsARowThatCannotBeRead)
{
    Weapons().AddWeapon(Weapon(1));
    Record unreadable = Weapon(5);
    // This copy has one bad field and an id of its own, so the report can come from no other row.
    unreadable.Set("cost", "cheap");
    // Of these four rows the first 2 is kept, 5 is reported, 41 is dropped without a report and
    // the second 2 is kept too, as duplicates are not filtered. Weapon 1 from before the reset
    // must be gone.
    Weapons().ResetWeapons(List{Weapon(2), unreadable, Weapon(41), Weapon(2)});
    EXPECT_THAT(WeaponIds(), ElementsAre(2U, 2U));
    EXPECT_THAT(TakeReports(), ElementsAre(R"(AddWeapon: cost is not a number: "cheap")"));
    // An empty list is a valid reset and clears the catalogue.
    Weapons().ResetWeapons(List{});
    EXPECT_THAT(WeaponIds(), IsEmpty());
}

TEST_F(ShopCataloguesTest, APackIsAddedWhateverItsIdAndIsPopularUnlessItsFlagIsZero)
{
    ShopManager& shop = ShopManager::Instance();
    // Zero turns the flag off in either form, as a number or as text. An empty Value counts as
    // popular, so a missing flag must not be read as zero.
    const std::pair<Value, bool> cases[] = {{0, false}, {"0", false}, {1, true}, {Value(), true}};
    for (const auto& [flag, isPopular] : cases) {
        Record row{{"id", "999"}, {"amount", "120"}, {"price", "9.99"}, {"sale", 20}};
        row.Set("mostPopular", flag);
        shop.AddShopItem(row);
        // The pack just added is the last one, and the flag is printed to tell which case failed.
        EXPECT_EQ(shop.ShopItems().back()->MostPopular(), isPopular) << Json::Write(flag);
    }
    const ShopItem& pack = *shop.ShopItems()[0];
    EXPECT_EQ(pack.ID(), 999U);
    EXPECT_EQ(pack.Amount(), 120U);
    EXPECT_EQ(pack.Price(), 9.99);
    EXPECT_EQ(pack.Sale(), 20U);

    shop.AddShopItem(Record{{"id", 1}});
    // A pack without a price is still kept, with NaN as its price. NaN equals nothing, not even
    // itself, so it needs isnan().
    EXPECT_TRUE(std::isnan(shop.ShopItems().back()->Price()));
    shop.AddShopItem(Record{{"id", 2}, {"price", "free"}});
    EXPECT_THAT(TakeReports(), ElementsAre(R"(price is not a number: "free")"));
    // Four packs with the same id 999 come from the loop and one has no price, which makes 5. The
    // pack priced "free" was not added.
    EXPECT_EQ(shop.ShopItems().size(), 5U);
}

TEST_F(ShopCataloguesTest, APotionsPictureGrowsWithItsId)
{
    PotionsManager& potions = PotionsManager::Instance();
    // Ids 0 and 5 are tried as well, but just 1 to 4 are kept, and the two dropped rows leave no
    // report.
    for (int id = 0; id <= 5; ++id)
        potions.AddPotionItem(Record{{"id", id}, {"name_id", "PotionText"}, {"amount", "10"}, {"goldFishCost", 3}});
    // Id 1 is a valid potion id, so the unreadable amount alone keeps this row out.
    potions.AddPotionItem(Record{{"id", 1}, {"amount", "plenty"}});
    EXPECT_THAT(TakeReports(), ElementsAre(R"(amount is not a number: "plenty")"));

    ASSERT_EQ(potions.PotionItems().size(), 4U);
    // These are the sizes for ids 1 to 4 in turn: index 0 is id 1 at 25, and index 3 is id 4 at
    // 70. The picture class is the same for all four, so size is what sets them apart.
    const double sizes[] = {25, 45, 60, 70};
    for (std::size_t index = 0; index < 4; ++index) {
        const PotionItem& potion = *potions.PotionItems()[index];
        EXPECT_EQ(potion.ID(), index + 1);
        ASSERT_TRUE(potion.Clip());
        EXPECT_EQ(potion.Clip()->ClassName(), "StaminaPotion");
        EXPECT_NEAR(potion.Clip()->Width(), sizes[index], 1e-9);
        EXPECT_NEAR(potion.Clip()->Height(), sizes[index], 1e-9);
    }
    EXPECT_EQ(potions.PotionItems()[0]->Name_ID(), "PotionText");
    EXPECT_EQ(potions.PotionItems()[0]->Amount(), 10U);
    EXPECT_EQ(potions.PotionItems()[0]->GoldfishCost(), 3U);
}

TEST_F(ShopCataloguesTest, ABuyerCarriesItsRiskAndOneWithoutAPictureIsLeftOutSilently)
{
    SellPurrweedManager& buyers = SellPurrweedManager::Instance();
    const Record row{{"id", "34"},
                     {"name_id", "SantaText"},
                     {"risk_id", "2"},
                     {"risk_type", "HighRiskText"},
                     {"risk_percent", "12.5"},
                     {"minExp", 5},
                     {"maxExp", "9"},
                     {"minCash", 100},
                     {"maxCash", "250"},
                     {"lvlUnlocked", 30}};
    buyers.AddSellPurrweedItem(row);
    // The row is copied so that the original keeps id 34 for the last part of the test.
    Record unknown = row;
    unknown.Set("id", 35);
    buyers.AddSellPurrweedItem(unknown);
    EXPECT_THAT(TakeReports(), IsEmpty());

    ASSERT_EQ(buyers.SellPurrweedItems().size(), 1U);
    const SellPurrweedItem& santa = *buyers.SellPurrweedItems()[0];
    EXPECT_EQ(santa.ID(), 34U);
    EXPECT_EQ(santa.Name_ID(), "SantaText");
    // The three risk_ fields of the flat row end up in one nested Risk() object, and the percent
    // keeps its fraction.
    EXPECT_EQ(santa.Risk().ID(), 2U);
    EXPECT_EQ(santa.Risk().Type(), "HighRiskText");
    EXPECT_EQ(santa.Risk().Percent(), 12.5);
    EXPECT_EQ(santa.MinExp(), 5U);
    EXPECT_EQ(santa.MaxExp(), 9U);
    EXPECT_EQ(santa.MinCash(), 100U);
    EXPECT_EQ(santa.MaxCash(), 250U);
    EXPECT_EQ(santa.LvlUnlocked(), 30U);
    EXPECT_EQ(santa.Clip()->ClassName(), "Santa");
    EXPECT_EQ(SellPurrweedManager::GetSprite(1)->ClassName(), "RacoonJoe");
    EXPECT_FALSE(SellPurrweedManager::GetSprite(35));

    // Id 34 has a picture, so the bad percent is the one reason for this row to be refused. The
    // list must stay at one buyer.
    Record unreadable = row;
    unreadable.Set("risk_percent", "high");
    buyers.AddSellPurrweedItem(unreadable);
    EXPECT_THAT(TakeReports(), ElementsAre(R"(risk_percent is not a number: "high")"));
    EXPECT_EQ(buyers.SellPurrweedItems().size(), 1U);
}

} // namespace

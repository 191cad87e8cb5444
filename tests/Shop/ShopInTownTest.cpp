/*
 * Opens the shop from the town's bottom bar and looks at what the stage then holds. One test goes
 * in by `ShopBtn` and out by `BackArrow`, and the other swaps the packs for very long ones and
 * measures whether the texts lie within their cards. Both set the user before `ShowMain`, and wait
 * 1100 after a click that changes the screen before they look at it.
 */
#include "../Shell/TownFixture.h"

#include "engine/Facebook/FBUserInfo.h"
#include "game/Managers/ShopManager.h"
#include "game/UI/TutorialManager.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// A new player's town, who has seen every note of the tutorial in this run.
struct ShopInTownTest : TownFixture
{
    ShopInTownTest() { SeeEveryNote(); }
};

TEST_F(ShopInTownTest, TheBottomBarOpensTheShopAndItsBackArrowLeadsHome)
{
    FBUserInfo::User(New<FBUser>(std::string(PLAYER), "Tom", "Tabby", nullptr, "en_US"));
    ShowMain();
    ClickOn("ShopBtn");
    Host().Wait(1100);
    ASSERT_TRUE(Shows("ShopScreen"));
    EXPECT_FALSE(Shows("HelpBtn"));
    EXPECT_TRUE(Shows("\"Shop\""));
    EXPECT_TRUE(Shows("\"$1.99\""));
    EXPECT_TRUE(Shows("\"Most popular\""));

    ClickOn("BackArrow");
    Host().Wait(1100);
    EXPECT_TRUE(Shows("GamePlayingScreen"));
    EXPECT_FALSE(Shows("ShopScreen"));
}

TEST_F(ShopInTownTest, NineDigitPacksAndPricesStayInsideTheirCards)
{
    FBUserInfo::User(
        New<FBUser>(std::string(PLAYER), "Tom", "Tabby", nullptr, "de_DE", "", FBCurrency(100, 0.0001, 10'000, "EUR")));
    Catalogue<ShopItem>& packs = ShopManager::Instance().ShopItems();
    // Emptied first, since the test counts exactly six cards and packs left from before could
    // break that count.
    packs.clear();
    // The sales run 10, 20, 30, 100, 50, 60: id 4 takes the three-digit 100 in place of 40.
    for (int id = 1; id <= 6; ++id)
        ShopManager::Instance().AddShopItem(Platform::Record{{"id", id},
                                                             {"amount", 123'456'789},
                                                             {"price", 9'999.99},
                                                             {"sale", id == 4 ? 100 : id * 10},
                                                             {"mostPopular", id == 2 ? 1 : 0}});
    ShowMain();
    ClickOn("ShopBtn");
    Host().Wait(1100);
    Shot("shop-long");
    const Platform::List tree = Platform::StageView().Describe();
    std::vector<Platform::Rect> cards;
    for (const Platform::Value& object : tree)
        if (object["class"].ToText() == "SquareFrameMD")
            cards.push_back({object["x"].ToNumber(), object["y"].ToNumber(), object["width"].ToNumber(),
                             object["height"].ToNumber()});
    // Ends the test on a wrong count, which also keeps `cards.front()` below from being asked of
    // an empty list.
    ASSERT_EQ(cards.size(), 6u);
    for (const Platform::Value& object : tree) {
        if (object["class"].ToText() != "TextField" || object["text"].ToText().empty())
            continue;
        const Platform::Rect field{object["x"].ToNumber(), object["y"].ToNumber(), object["width"].ToNumber(),
                                   object["height"].ToNumber()};
        if (field.y < cards.front().y)
            continue; // The frame's title and currency bar.
        // One single card has to hold the left, right and bottom edges. With a card from x 10 to
        // 110, a field from 20 to 115 fails, even if the next card covers the rest.
        EXPECT_TRUE(std::any_of(cards.begin(), cards.end(),
                                [&](const Platform::Rect& card) {
                                    return field.x >= card.x && field.Right() <= card.Right() &&
                                           field.Bottom() <= card.Bottom();
                                }))
            << object["text"].ToText() << " leaves its card";
    }
}

} // namespace

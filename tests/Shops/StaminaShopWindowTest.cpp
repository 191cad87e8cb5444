/*
 * Checks the stamina shop on canned replies: the grid of potions, the way from a buy button
 * through the confirmation to the reply, and the presses that buy nothing. `Buy` finds the button
 * by its potion's id, and `confirmBtn` sends the request for `BuyPotion.php`, over which a loading
 * window stands until the test gives an `Answer` or a `Refuse`. Goldfish and stamina are read from
 * the shared account at the press, so `ChangeStats` works while the shop is open.
 */
#include "ShopsFixture.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Managers/AccountManager.h"
#include "game/Windows/LoadingWindow.h"
#include "game/Windows/StaminaShopWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct StaminaShopWindowTest : ShopsFixture
{
    Ref<StaminaShopWindow> OpenShop()
    {
        auto shop = New<StaminaShopWindow>();
        WindowManager::Instance().CreateWindow(*shop);
        Host().Wait(500);
        return shop;
    }

    /// Clicks the buy button that carries the potion's id.
    void Buy(int potion)
    {
        // A button's place on the stage does not tell its potion, so places 1 to 9 are tried until
        // one carries the id. The cast gives null both for an empty place and for an object of
        // another type, and either is passed over.
        for (int nth = 1; nth < 10; ++nth) {
            const std::string target = "SpriteAsButton#" + std::to_string(nth);
            const auto* button = dynamic_cast<SpriteAsButton*>(Platform::StageView().Find(target));
            if (button && button->ID() == std::to_string(potion))
                return ClickOn(target);
        }
        // Leaves only this method; the test that called it runs on with the failure recorded.
        FAIL() << "No buy button for potion " << potion;
    }

    static const AccountStats& Stats() { return AccountManager::Instance().Account()->Stats(); }
    static bool IsLoading() { return Platform::StageView().Find("LoadingWindow") != nullptr; }
};

TEST_F(StaminaShopWindowTest, FourPotionsFillTheGridInTheOrderOfTheirIds)
{
    OpenShop();
    Shot("stamina-shop-canned");
    const ObjectGallery& gallery = Cast<ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    const auto shown = gallery.CurrentPageObjects();
    ASSERT_EQ(shown.size(), 4U);
    std::map<std::string, Point> places;
    for (const auto& item : shown)
        places[item->ID()] = item->DisObject().Position();
    // Two columns lie 245 apart and two rows 165 apart, filled from left to right. The fixture
    // adds the potions as 3, 1, 4, 2, so this order has to come from sorting by id.
    EXPECT_EQ(places["1"], (Point{0, 0}));
    EXPECT_EQ(places["2"], (Point{245, 0}));
    EXPECT_EQ(places["3"], (Point{0, 165}));
    EXPECT_EQ(places["4"], (Point{245, 165}));

    EXPECT_TRUE(Shows("\"Sip of Milk\""));
    // Potion 4 shows its amount of 10 * 4 here, and its price of 20 * 4 on the next line.
    EXPECT_TRUE(Shows("\"STA 40\""));
    EXPECT_TRUE(Shows("\"80\""));
    const DisplayObject& buy = *Platform::StageView().Find("BuyBtnGoldfish");
    EXPECT_EQ((Point{buy.Width(), buy.Height()}), (Point{100, 40}));

    ClickOn("helpBtn");
    EXPECT_TRUE(Shows("\"Potions restore stamina.\""));
    EXPECT_EQ(Sounds(), "HelpButtonClick");
}

TEST_F(StaminaShopWindowTest, APotionIsConfirmedAtItsPriceAndTheShopStaysOpen)
{
    LoadAccount({{"goldFish", 39}});
    OpenShop();
    Buy(2);
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(Shows("\"Short of goldfish.\"")) << "One below the price of 40.";
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");

    // Goldfish equal to the price are enough; one fewer was refused above.
    ChangeStats({{"goldFish", 40}});
    Buy(2);
    EXPECT_TRUE(Shows("\"Restore up to 20 stamina for 40 goldfish?\""));
    ClickOn("confirmBtn");
    EXPECT_TRUE(IsLoading());
    // The request names the potion but neither its price nor its amount. What the player has
    // afterwards is set from the statistics in the reply.
    EXPECT_EQ(Sent("BuyPotion.php"), (Record{{"id", "100001"}, {"potionId", "2"}, {"token", "tok"}}));
    // A stamina of 30 is full. The 20 of potion 2 on top of the 20 that the account started with
    // would make 40, hence "up to" in the question.
    Answer("BuyPotion.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 0}, {"stamina", 30}}) + "}");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Stats().Stamina(), 30U);
    EXPECT_EQ(Stats().Currency().GoldFish(), 0U);
    EXPECT_EQ(OpenWindows(), 1U) << "The shop stays.";

    // At full stamina a press only clicks.
    ChangeStats({{"goldFish", 500}, {"stamina", 30}});
    Buy(1);
    // Three presses since the sounds were last taken: buy, confirm, and the buy at full stamina,
    // which got no further than its click.
    EXPECT_EQ(Sounds(), "ButtonClick ConfirmBtnClicked ButtonClick");
    EXPECT_EQ(OpenWindows(), 1U);
    EXPECT_FALSE(IsOpen("BuyPotion.php"));

    // Closing the confirmation buys nothing.
    ChangeStats({{"stamina", 3}});
    Buy(4);
    ClickOn("closeBtn");
    EXPECT_EQ(OpenWindows(), 1U);
    EXPECT_FALSE(IsOpen("BuyPotion.php"));
}

TEST_F(StaminaShopWindowTest, AFailedPurchaseTakesTheLoadingWindowOffAndReportsTheBareError)
{
    OpenShop();
    Buy(1);
    ClickOn("confirmBtn");
    Refuse("BuyPotion.php");
    // The failure has to take the loading window off as a reply does, or it would stay over the
    // shop.
    EXPECT_FALSE(IsLoading());
    std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    // The text starts with the error itself, whereas the lottery puts `LotteryWindow.Entry_Failed:
    // ` before it.
    EXPECT_TRUE(reports[0].starts_with("error occured with ")) << reports[0];

    // Statistics that cannot be read are a failure too, and leave the player free to go on; a reply without them
    // changes nothing.
    for (const std::string& reply :
         {std::string(R"({"AccountStats": {"stamina": 30}})"),
          R"({"AccountStats": )" + StatsBlock({{"stamina", "full"}}) + "}", std::string("{}")}) {
        // Each round can buy again only because the round before took its loading window off and
        // left the stamina below full.
        Buy(1);
        ClickOn("confirmBtn");
        Answer("BuyPotion.php", reply);
        EXPECT_FALSE(IsLoading()) << reply;
        reports = TakeReports();
        if (reply == "{}")
            EXPECT_THAT(reports, testing::IsEmpty());
        else
            EXPECT_THAT(reports, ElementsAre(testing::StartsWith("WebRequestJsonResponse ERROR: ")));
        // The first reply does carry a stamina of 30, but its block lacks the other fields and is
        // refused as a whole, so the account keeps its 20.
        EXPECT_EQ(Stats().Stamina(), 20U) << reply;
    }
    ClickOn("closeBtn");
    EXPECT_EQ(OpenWindows(), 0U);
}

} // namespace

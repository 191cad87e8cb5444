#include "tests/Support/StandInGameTest.h"
#include "tests/Support/TestServer.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "engine/Mobile/InAppPurchases/PlayStoreIAB.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/ShopScreen.h"
#include "main/BuildSettings.h"
#include "platform/Core/Configuration.h"

#include <mutex>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view TRANSACTION = "GET /php/PurrweedBosswick/InsertPlayStoreTransaction.php";
/// A game server that is not there: every request to it fails.
constexpr std::string_view NOWHERE = "http://127.0.0.1:9";
constexpr std::uint32_t PACK_2 = 700;

/// The shop on a mobile device, with the stand-in's store and game server.
struct ShopStoreTest : StandInGameTest
{
    ShopStoreTest() { StartMobileGame(); }

    /// A start of the game on a mobile device, on the data folder of the last.
    void StartMobileGame()
    {
        SignIn(true);
        PlayStoreIAB::Initialize(std::string(PurrweedBosswick::BuildSettings::STORE_KEY));
        Host().Wait(0);
        LoadGame();
        FBUserInfo::User(New<FBUser>(std::string(PLAYER), "Tom", "Tabby", nullptr, "en_US"));
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AudioManager::Instance().addSoundFX("BuyGoldFishFX", AudioConstants::BUY_GOLDFISH_FX);
        ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    }

    void OpenShop()
    {
        ScreenManager::Instance().changeScene(*New<ShopScreen>());
        Host().Wait(0);
    }

    /// Buys the pack of 700 goldfish in the store's dialog.
    void BuyPack2()
    {
        ClickOn("\"$4.99\"");
        Host().Wait(0);
        ClickOn("acceptBtn");
        Host().Wait(0);
    }

    std::vector<std::string> Owned()
    {
        const auto store = New<PlayStoreIAB>();
        store->LoadInventory(Note("loaded"));
        Host().Wait(0);
        EXPECT_EQ(Trail(), "loaded");
        std::vector<std::string> ids;
        for (const Purchase& purchase : store->OwnedItems())
            ids.push_back(purchase.itemId);
        return ids;
    }

    static std::uint32_t Goldfish() { return AccountManager::Instance().Account()->Stats().Currency().GoldFish(); }

    /// The goldfish that the server holds for the player, read afresh.
    std::uint32_t GoldfishOnServer()
    {
        AccountManager::Instance().GetAccountInfo(std::string(PLAYER), nullptr, nullptr);
        Host().Wait(0);
        TakePaths();
        return Goldfish();
    }

    void CutOffServer() { Configuration::Current().serverAddress = std::string(NOWHERE); }
    void ReachServer() { Configuration::Current().serverAddress = Address(); }

    /// Once the server can be reached, the next opening of the shop tells it of the kept pack, which is then
    /// consumed once and credited.
    void ExpectTheKeptPackCreditedAtTheNextOpening(std::uint32_t before)
    {
        ReachServer();
        TakePaths();
        OpenShop();
        EXPECT_THAT(TakePaths(),
                    ElementsAre("GET /store/purchases", TRANSACTION, "POST /store/consume", "GET /store/purchases"));
        EXPECT_EQ(Goldfish(), before + PACK_2);
        EXPECT_THAT(Owned(), IsEmpty());
    }
};

TEST_F(ShopStoreTest, AStorePurchaseIsConsumedOnlyOnceTheServerHasCreditedIt)
{
    const std::uint32_t before = Goldfish();
    OpenShop();
    EXPECT_THAT(TakePaths(), ElementsAre("GET /store/purchases")) << "Nothing is owned, so nothing is sent.";
    Shot("shop-mobile");

    BuyPack2();
    EXPECT_THAT(TakePaths(), ElementsAre("GET /store/products", "POST /store/purchases", "GET /store/purchases",
                                         TRANSACTION, "POST /store/consume", "GET /store/purchases"));
    EXPECT_EQ(Goldfish(), before + PACK_2);
    EXPECT_EQ(Sounds(), "BuyGoldFishFX");
    EXPECT_FALSE(Shows("LoadingWindow"));
    Host().Wait(1500);
    Shot("shop-rain");
    EXPECT_TRUE(Shows("GoldfishRain"));
    EXPECT_THAT(Owned(), IsEmpty());
    EXPECT_EQ(GoldfishOnServer(), before + PACK_2);
}

TEST_F(ShopStoreTest, APurchaseWhoseTransactionFailsIsCreditedOnceWhenTheShopNextOpens)
{
    const std::uint32_t before = Goldfish();
    OpenShop();
    CutOffServer();
    BuyPack2();
    EXPECT_EQ(Goldfish(), before);
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_THAT(Owned(), ElementsAre("2")) << "Kept for the server to hear of.";

    ExpectTheKeptPackCreditedAtTheNextOpening(before);
    TakePaths();
    OpenShop();
    EXPECT_THAT(TakePaths(), ElementsAre("GET /store/purchases"));
    EXPECT_EQ(GoldfishOnServer(), before + PACK_2);
}

TEST_F(ShopStoreTest, AReplyThatTellsNoGoldfishStillRainsButThePurchaseIsKeptUntilOneDoes)
{
    // A game server that answers every request with the reply of the moment, and tells which scripts it heard.
    std::mutex mutex;
    std::string reply = "{}";
    std::vector<std::string> heard;
    const TestServer server([&](const TestServer::Request& request) {
        const std::lock_guard lock(mutex);
        heard.push_back(request.path.substr(request.path.rfind('/') + 1));
        return TestServer::Reply{200, reply};
    });
    const auto takeHeard = [&] {
        const std::lock_guard lock(mutex);
        return std::exchange(heard, {});
    };
    const std::uint32_t before = Goldfish();
    Configuration::Current().serverAddress = server.Url("");

    OpenShop();
    BuyPack2();
    EXPECT_THAT(takeHeard(), ElementsAre("InsertPlayStoreTransaction.php")) << "Nothing is reported.";
    EXPECT_EQ(Sounds(), "BuyGoldFishFX");
    EXPECT_FALSE(Shows("LoadingWindow"));
    Host().Wait(1500);
    EXPECT_TRUE(Shows("GoldfishRain"));
    EXPECT_EQ(Goldfish(), before);
    EXPECT_THAT(Owned(), ElementsAre("2"));

    // Statistics that cannot be read are a failure: no rain, a report, and the purchase still kept.
    {
        const std::lock_guard lock(mutex);
        reply = R"({"AccountStats": {"goldFish": 750}})";
    }
    OpenShop();
    EXPECT_THAT(takeHeard(), ElementsAre("InsertPlayStoreTransaction.php", "InsertError.php"));
    EXPECT_EQ(Sounds(), "");
    EXPECT_FALSE(Shows("GoldfishRain"));
    EXPECT_THAT(Owned(), ElementsAre("2"));

    ExpectTheKeptPackCreditedAtTheNextOpening(before);
    EXPECT_EQ(GoldfishOnServer(), before + PACK_2);
}

TEST_F(ShopStoreTest, APurchaseThatTheGameStoppedBeforeTheServerAnsweredIsCreditedOnceAtTheNextStart)
{
    const std::uint32_t before = Goldfish();
    OpenShop();
    // The store is paid while the server is out of reach, and the game stops before it has heard of the payment.
    CutOffServer();
    BuyPack2();
    StartMobileGame();
    EXPECT_EQ(Goldfish(), before);

    OpenShop();
    EXPECT_THAT(TakePaths(),
                ElementsAre("GET /store/purchases", TRANSACTION, "POST /store/consume", "GET /store/purchases"));
    EXPECT_EQ(Goldfish(), before + PACK_2);
    EXPECT_EQ(Sounds(), "BuyGoldFishFX");

    StartMobileGame();
    OpenShop();
    EXPECT_THAT(TakePaths(), ElementsAre("GET /store/purchases"));
    EXPECT_EQ(GoldfishOnServer(), before + PACK_2);
}

} // namespace

#include "Frames.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/ShopManager.h"
#include "game/Screens/ShopScreen.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr std::string_view SERVER = "https://game.test";

/// A run with the account, a player who pays in euros, and six packs of which three are on sale and one is the most
/// popular.
struct Shop
{
    Shop() : host({.assets = GameAssets(), .network = &server})
    {
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        if (!AccountManager::Instance().Account())
            throw Error("The account did not load.");
        FBUserInfo::User(
            New<FBUser>("100001", "Bartholomew", "Fur", nullptr, "de_DE", "", FBCurrency(100, 1.1, 0.91, "EUR")));
        for (int id = 1; id <= 6; ++id)
            ShopManager::Instance().AddShopItem(Record{{"id", id},
                                                       {"amount", id * 2500},
                                                       {"price", id * 9.99},
                                                       {"sale", id > 3 ? id * 5 : 0},
                                                       {"mostPopular", id == 3 ? 1 : 0}});
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
    }

    Bench::CannedServer server{{{"AccountInfo.php", Bench::AccountReply(24)}}};
    Hosts::HeadlessHost host;
};

/// The shop built and drawn for the first time, as when the player arrives from the town. At most 150 times
/// `StageBlend`.
void OpenShop(benchmark::State& state)
{
    Shop run;
    Bench::RunFrames(state, run.host, [](int) { ScreenManager::Instance().changeScene(*New<ShopScreen>()); });
}

} // namespace

BENCHMARK(OpenShop)->Name("OpenScreen/ShopScreen")->Unit(benchmark::kMicrosecond);

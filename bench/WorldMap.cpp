#include "Frames.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Screens/WorldMapScreen.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr std::string_view SERVER = "https://game.test";

/// A run with the account at level 24 and all 34 buyers, of which those above level 24 are locked.
struct WorldMap
{
    WorldMap() : host({.assets = GameAssets(), .network = &server})
    {
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        if (!AccountManager::Instance().Account())
            throw Error("The account did not load.");
        for (int id = 1; id <= 34; ++id)
            SellPurrweedManager::Instance().AddSellPurrweedItem(Record{{"id", id},
                                                                       {"name_id", "RaccoonJoeText"},
                                                                       {"risk_id", 1},
                                                                       {"risk_type", "TinyRiskText"},
                                                                       {"risk_percent", 5},
                                                                       {"minExp", 1},
                                                                       {"maxExp", 2},
                                                                       {"minCash", 3},
                                                                       {"maxCash", 5},
                                                                       {"lvlUnlocked", id * 3}});
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
    }

    Bench::CannedServer server{{{"AccountInfo.php", Bench::AccountReply(24)}}};
    Hosts::HeadlessHost host;
};

/// The map built and drawn for the first time, as when the player arrives from the town. At most 150 times
/// `StageBlend`.
void OpenWorldMap(benchmark::State& state)
{
    WorldMap run;
    Bench::RunFrames(state, run.host, [](int) { ScreenManager::Instance().changeScene(*New<WorldMapScreen>()); });
}

} // namespace

BENCHMARK(OpenWorldMap)->Name("OpenScreen/WorldMapScreen")->Unit(benchmark::kMicrosecond);

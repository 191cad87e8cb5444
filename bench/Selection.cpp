#include "Frames.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Screens/GuantletScreen.h"
#include "game/Screens/OpponentsScreen.h"
#include "game/Screens/RaidsScreen.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"
#include "platform/Net/Url.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr std::string_view SERVER = "https://game.test";

/// A run with the account, seven opponents, three raids and three gauntlets, of which the last of each is locked.
struct Selection
{
    Selection() : host({.assets = GameAssets(), .network = &server})
    {
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        if (!AccountManager::Instance().Account())
            throw Error("The account did not load.");
        List opponents;
        for (int id = 1; id <= 7; ++id) {
            CatsManager::Instance().AddCat(Record{{"id", id}});
            opponents.push_back(Record{{"id", id},
                                       {"name", "Rival"},
                                       {"level", 20},
                                       {"attack", 30},
                                       {"defense", 150},
                                       {"rank", id * 3},
                                       {"cat_idFK", id}});
        }
        OpponentsManager::Instance().ResetOpponents(Value(opponents));
        List raids;
        List gauntlets;
        for (int id = 1; id <= 3; ++id) {
            raids.push_back(Record{{"id", id},
                                   {"name_id", "SewerRatsText"},
                                   {"enemy_type", id == 1   ? "Rat"
                                                  : id == 2 ? "Goblin"
                                                            : "Knight"},
                                   {"number_of_waves", 100},
                                   {"lvl_unlocked", id * 10},
                                   {"highest_wave", 12},
                                   {"attempts_cost", 20},
                                   {"attempts", 3},
                                   {"totalPurrweed", 25000}});
            gauntlets.push_back(Record{{"id", id},
                                       {"number_of_bosswicks", id * 3},
                                       {"lvlUnlocked", id * 10},
                                       {"stamina_cost", 30},
                                       {"attempts_cost", 25},
                                       {"attempts", 3}});
        }
        RaidsManager::Instance().ResetRaids(Value(raids));
        GauntletManager::Instance().ResetGauntlets(Value(gauntlets));
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
    }

    Bench::CannedServer server{{{"AccountInfo.php", Bench::AccountReply(24)}}};
    Hosts::HeadlessHost host;
};

/// A selection screen built and drawn for the first time, as when the player arrives from the town. At most 150
/// times `StageBlend`.
template <class Screen>
void OpenSelection(benchmark::State& state)
{
    Selection run;
    Bench::RunFrames(state, run.host, [](int) { ScreenManager::Instance().changeScene(*New<Screen>()); });
}

} // namespace

BENCHMARK(OpenSelection<OpponentsScreen>)->Name("OpenScreen/OpponentsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenSelection<RaidsScreen>)->Name("OpenScreen/RaidsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenSelection<GuantletScreen>)->Name("OpenScreen/GuantletScreen")->Unit(benchmark::kMicrosecond);

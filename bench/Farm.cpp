#include "Frames.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Screens/FarmScreen.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr std::string_view SERVER = "https://game.test";

/// A run with the account and all sixteen tools, of which three cool down and the last few are locked.
struct Farm
{
    Farm() : host({.assets = GameAssets(), .network = &server})
    {
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        if (!AccountManager::Instance().Account())
            throw Error("The account did not load.");
        ServerTimeManager::Instance().SetServerTime(
            Json::Parse(R"([{"Date": "2026-03-10 12:00:00", "days": 31, "today": 10}])"));
        for (int id = 1; id <= 16; ++id)
            FarmManager::Instance().AddFarmTool(
                Record{{"id", id},
                       {"name_id", "TrowelText"},
                       {"production_amount", 10 * id},
                       {"cost", 40 * id * id},
                       {"lvlUnlocked", 2 * id},
                       {"cooldown_cost", 5 * id},
                       {"owned", 17 - id},
                       {"coolDown", id % 5 == 1 ? Value("2026-03-10 12:30:00") : Value(nullptr)}});
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
    }

    Bench::CannedServer server{{{"AccountInfo.php", Bench::AccountReply(24)}}};
    Hosts::HeadlessHost host;
};

/// The farm built and drawn for the first time, as when the player arrives from the town. At most 150 times
/// `StageBlend`.
void OpenFarm(benchmark::State& state)
{
    Farm run;
    Bench::RunFrames(state, run.host, [](int) { ScreenManager::Instance().changeScene(*New<FarmScreen>()); });
}

} // namespace

BENCHMARK(OpenFarm)->Name("OpenScreen/FarmScreen")->Unit(benchmark::kMicrosecond);

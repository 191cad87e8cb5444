#include "Frames.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Screens/EmpireScreen.h"
#include "game/Screens/PetsScreen.h"
#include "game/Screens/WeaponsScreen.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr std::string_view SERVER = "https://game.test";

/// A run with the account at level 24, eight pets of which some are owned and some locked, forty weapons and three
/// holdings.
struct Gear
{
    Gear() : host({.assets = GameAssets(), .network = &server})
    {
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        if (!AccountManager::Instance().Account())
            throw Error("The account did not load.");
        List pets;
        for (int id = 1; id <= 8; ++id)
            pets.push_back(Record{{"id", id},
                                  {"name_id", "KittenText"},
                                  {"attack", id * 20},
                                  {"defense", id * 5},
                                  {"heal", id * 40},
                                  {"healCooldown", 20},
                                  {"level", 3},
                                  {"maxLevel", 10},
                                  {"upgradeCost", id * 1000},
                                  {"unlockCost", id * 150},
                                  {"lvlUnlocked", id * 5},
                                  {"isUnlocked", id <= 2 ? 1 : 0}});
        PetsManager::Instance().ResetPets(Value(pets));
        List weapons;
        for (int id = 1; id <= 40; ++id)
            weapons.push_back(Record{{"id", id},
                                     {"name", "BaseballBatText"},
                                     {"attack", id * 3},
                                     {"defense", id},
                                     {"cost", id * 500},
                                     {"lvlUnlocked", id},
                                     {"owned", id % 7},
                                     {"maxOwned", 6}});
        WeaponsManager::Instance().ResetWeapons(Value(weapons));
        List holdings;
        for (int id = 1; id <= 3; ++id)
            holdings.push_back(Record{{"id", id},
                                      {"name_id", "BoxingGymText"},
                                      {"type_name_id", "MoreExperienceText"},
                                      {"upgrade_cost", 100},
                                      {"level_unlocked", id * 10},
                                      {"currentLevel", 4},
                                      {"max_Level", 20},
                                      {"production_increase", 5},
                                      {"total_production", "20"}});
        EmpireManager::Instance().ResetEmpireItems(Value(holdings));
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
    }

    Bench::CannedServer server{{{"AccountInfo.php", Bench::AccountReply(24)}}};
    Hosts::HeadlessHost host;
};

/// A screen of the shops built and drawn for the first time, as when the player arrives from the town. At most 150
/// times `StageBlend`.
template <class Screen>
void OpenGear(benchmark::State& state)
{
    Gear run;
    Bench::RunFrames(state, run.host, [](int) { ScreenManager::Instance().changeScene(*New<Screen>()); });
}

} // namespace

BENCHMARK(OpenGear<PetsScreen>)->Name("OpenScreen/PetsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenGear<WeaponsScreen>)->Name("OpenScreen/WeaponsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenGear<EmpireScreen>)->Name("OpenScreen/EmpireScreen")->Unit(benchmark::kMicrosecond);

#include "Frames.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/GameScreen.h"
#include "game/Screens/RaidBattleScreen.h"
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

Record Fighter(const std::string& id, int pet)
{
    return {{"id", id},
            {"name", "Whiskers Maximilian"},
            {"level", 100},
            {"health", 100000},
            {"maxHealth", 100000},
            {"attack", 30},
            {"defense", 9000},
            {"rank", 12},
            {"cat_idFK", pet},
            {"pet_idFK", pet},
            {"petId", "1"},
            {"petNameId", ""},
            {"petAttack", 1},
            {"petDefense", 1},
            {"petHeal", 5},
            {"petHealCooldown", 30},
            {"petLevel", 1}};
}

/// Five fighters with pets, the first the player's own.
List Squad(int first)
{
    List squad;
    for (int member = 0; member < 5; ++member)
        squad.push_back(Fighter(std::to_string(first + member), member + 1));
    return squad;
}

/// A fight of five against five.
std::string Fight()
{
    List user = Squad(100001);
    return Json::Write(Record{{"UserBattleData", user}, {"OpponentBattleData", Squad(200001)}});
}

/// A raid of five rats a wave.
std::string Raid()
{
    const Record wave{{"wave", 1},    {"enemy_type", "Rat"}, {"numberOfEnemies", 5}, {"attack", 20},
                      {"defense", 5}, {"health", 400},       {"purrweed", 10}};
    return Json::Write(Record{{"UserBattleData", Squad(100001)}, {"RaidWaves", List{wave}}});
}

/// A screen with nothing on it, for the one before a fight to go without taking the new squads with it.
struct Blank : GameScreen
{
    Blank() : GameScreen(Windows::None) {}
};

/// A run with the account, the pictures of five cats and only the air strike to choose, always ready, so that every
/// fighter with a turn sends the bomber.
struct Battle
{
    Battle() : host({.assets = GameAssets(), .network = &server})
    {
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        for (int cat = 1; cat <= 5; ++cat)
            CatsManager::Instance().AddCat(Record{{"id", cat}});
        AbilitiesManager::Instance().AddAbility(
            Record{{"id", "6"}, {"name_id", "BomberText"}, {"lvlUnlocked", 1}, {"attack", 1}, {"cooldown_secs", 1}});
        RaidsManager::Instance().AddRaid(
            Record{{"id", "1"}, {"enemy_type", "Rat"}, {"number_of_waves", 3}, {"highest_wave", 1}});
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
        if (!AccountManager::Instance().Account())
            throw Error("The account did not load.");
    }

    template <class Screen>
    void Open(bool isRaid)
    {
        ScreenManager::Instance().changeScene(*New<Blank>());
        BattleManager& battle = BattleManager::Instance();
        if (isRaid)
            battle.GetRaidBattleData("100001", "1", nullptr, nullptr);
        else
            battle.GetBattleData("100001", "200001", nullptr, nullptr);
        host.Wait(0);
        ScreenManager::Instance().changeScene(*New<Screen>());
    }

    Bench::CannedServer server{{{"AccountInfo.php", Bench::AccountReply(100)},
                                {"SelectBattleData.php", Fight()},
                                {"SelectRaidWaves.php", Raid()}}};
    Hosts::HeadlessHost host;
};

/// A frame of five against five with their pets while the bombers fly over and drop their bombs. At most 8 times
/// `StageBlend`.
void BattleFrame(benchmark::State& state)
{
    Battle battle;
    battle.Open<BattleScreen>(false);
    // Past the opening banner, to the first bomber on its way.
    battle.host.Wait(4000);
    Bench::RunFrames(state, battle.host, [](int) {});
}

/// The battle screen built and drawn for the first time.
void OpenBattleScreen(benchmark::State& state)
{
    Battle battle;
    Bench::RunFrames(state, battle.host, [&](int) { battle.Open<BattleScreen>(false); });
}

/// The raid screen built and drawn for the first time.
void OpenRaidBattleScreen(benchmark::State& state)
{
    Battle battle;
    Bench::RunFrames(state, battle.host, [&](int) { battle.Open<RaidBattleScreen>(true); });
}

} // namespace

BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenBattleScreen)->Name("OpenScreen/BattleScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenRaidBattleScreen)->Name("OpenScreen/RaidBattleScreen")->Unit(benchmark::kMicrosecond);

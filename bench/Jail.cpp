#include "Frames.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/JailScreen.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr std::string_view SERVER = "https://game.test";
constexpr Millis DAY = 24 * 60 * 60 * 1000;

/// A run with the account, jailed for a day and two hours.
struct Jailed
{
    Jailed() : host({.assets = GameAssets(), .network = &server})
    {
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        const Ref<BosswickAccount>& account = AccountManager::Instance().Account();
        if (!account)
            throw Error("The account did not load.");
        const Date now = Date::Now();
        account->Jail(Jailobject(true, now, now + DAY + DAY / 12, 120));
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
    }

    Bench::CannedServer server{{{"AccountInfo.php", Bench::AccountReply(24)}}};
    Hosts::HeadlessHost host;
};

/// The jail built and drawn for the first time, as after a lost fight. At most 150 times `StageBlend`.
void OpenJail(benchmark::State& state)
{
    Jailed run;
    Bench::RunFrames(state, run.host, [](int) { ScreenManager::Instance().changeScene(*New<JailScreen>()); });
}

} // namespace

BENCHMARK(OpenJail)->Name("OpenScreen/JailScreen")->Unit(benchmark::kMicrosecond);

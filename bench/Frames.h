#pragma once

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"
#include "platform/Core/Frames.h"
#include "platform/Data/Json.h"
#include "platform/Host/Http.h"
#include "platform/Net/Url.h"
#include "platform/Render/Renderer.h"

#include <benchmark/benchmark.h>

#include <map>

namespace Bench {

/// Runs one frame for each iteration, after the change of that frame, and counts the drawing that it takes.
template <class Change>
void RunFrames(benchmark::State& state, Hosts::HeadlessHost& host, Change change)
{
    using namespace Platform;
    const Renderer::Statistics before = PerRun<Renderer>().GetStatistics();
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        change(++frame);
        host.Loop().Tick(Frames::Next());
    }
    const Renderer::Statistics& after = PerRun<Renderer>().GetStatistics();
    const auto perFrame = [](std::int64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["pixels"] = perFrame(after.pixelsRepainted - before.pixelsRepainted);
    state.counters["surfaces"] = perFrame(after.surfacesMade - before.surfacesMade);
}

/// A game server that answers each request at once with the reply that the table holds for its script, such as
/// "AccountInfo.php", and with an empty record for any other.
class CannedServer : public Platform::Http
{
public:
    explicit CannedServer(std::map<std::string, std::string, std::less<>> replies) : _replies(std::move(replies)) {}

    void Start(int transfer, const Platform::HttpRequest& request) override
    {
        const std::string_view address = Platform::Url::WithoutQuery(request.url);
        const auto reply = _replies.find(address.substr(address.rfind('/') + 1));
        _news.push_back({transfer, 1, Platform::HttpReply{200, reply == _replies.end() ? "{}" : reply->second}});
    }
    void Cancel(int) override {}
    std::vector<Platform::HttpNews> Poll() override { return std::exchange(_news, {}); }

private:
    std::map<std::string, std::string, std::less<>> _replies;
    std::vector<Platform::HttpNews> _news;
};

/// The account reply of a player in the middle of the game, at that level, with nine-digit amounts.
inline std::string AccountReply(int level)
{
    using namespace Platform;
    const Record account{{"id", "100001"},
                         {"name", "Bartholomew Fur"},
                         {"last_login", "2026-03-10 11:00:00"},
                         {"token", "tok"},
                         {"cat_idFK", 3},
                         {"pet_idFK", 2},
                         {"tutorial_complete", 1},
                         {"goldFish", 123456789},
                         {"purrweed", 987654321},
                         {"cash", 555555555},
                         {"paymentTime", "2026-03-11 12:00:00"},
                         {"level", level},
                         {"experiencePoints", 54000},
                         {"health", 80},
                         {"maxHealth", 120},
                         {"stamina", 20},
                         {"maxStamina", 30},
                         {"attack", 14},
                         {"defense", 96},
                         {"unallocatedStats", 3},
                         {"rank", 40},
                         {"rank_rewards_time", "2026-03-11 00:00:00"}};
    const Record jail{{"isInJail", 0}, {"serverTime", "2026-03-10 12:00:00"}, {"leaveTime", nullptr}, {"leaveCost", 0}};
    return Json::Write(Record{{"Account", List{account}}, {"Jail", List{jail}}});
}

/// A run that has loaded the account of `AccountReply` from a server of canned replies, with a scene container that
/// the window watches, ready for a screen.
struct AccountRun
{
    explicit AccountRun(int level = 24) : server({{"AccountInfo.php", AccountReply(level)}})
    {
        using namespace BosswickCom;
        Platform::Configuration::Current().serverAddress = "https://game.test";
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        if (!AccountManager::Instance().Account())
            throw Platform::Error("The account did not load.");
        ScreenManager::setSceneContainer(*Platform::Stage::Current().AddChild(Platform::New<Platform::Sprite>()));
        host.Window().isWatched = true;
    }

    CannedServer server;
    Hosts::HeadlessHost host{{.assets = GameAssets(), .network = &server}};
};

/// A new screen of that kind built and drawn for the first time in each iteration, as when the player arrives on it.
/// At most 150 times `StageBlend`.
template <class Screen>
void OpenScreen(benchmark::State& state, AccountRun& run)
{
    RunFrames(state, run.host,
              [](int) { TidbitEngine::ScreenManager::Instance().changeScene(*Platform::New<Screen>()); });
}

} // namespace Bench

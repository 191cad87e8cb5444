/*
 * Times the load of the game data for towns of two sizes, with no network behind it. The reply is
 * built once, before the timing starts, and the server queues that same text for every request.
 * Each timed pass asks the manager for the data, lets the host deliver the reply, then checks the
 * callback's flag and the length of both lists, so that a load that fell short is reported as an
 * error and not as a time.
 */
#include "engine/Facebook/FBUserInfo.h"
#include "game/Managers/GameDataManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/SquadMembersManager.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using namespace BosswickCom;

namespace {

/// A game server that answers each request at once with the same game data.
class GameDataServer : public Http
{
public:
    explicit GameDataServer(std::string reply) : _reply(std::move(reply)) {}

    // Only queues the answer, which comes out at the next `Poll`. The reply is not moved out,
    // since every later pass asks for it again.
    void Start(int transfer, const HttpRequest&) override { _news.push_back({transfer, 1, HttpReply{200, _reply}}); }
    void Cancel(int) override {}
    // Leaves the queue empty, so that each answer is handed out once.
    std::vector<HttpNews> Poll() override { return std::exchange(_news, {}); }

private:
    std::string _reply;
    std::vector<HttpNews> _news;
};

/// The game data of a town with this many rivals and as many friends on offer.
std::string GameData(int people)
{
    List cats;
    for (int id = 1; id <= 28; ++id)
        cats.push_back(Record{{"id", id}});
    List opponents;
    List friends;
    for (int i = 0; i < people; ++i) {
        const std::string id = std::to_string(2000 + i);
        // Wraps round, so that everyone has one of the 28 cats above: i = 27 gives cat 28 and i =
        // 28 gives cat 1 again.
        const int cat = 1 + i % 28;
        opponents.push_back(Record{{"id", id},
                                   {"name", "Rival " + id},
                                   {"level", 1 + i % 90},
                                   {"attack", "12.5"},
                                   {"defense", 80},
                                   {"rank", i + 1},
                                   {"cat_idFK", cat}});
        friends.push_back(Record{{"id", id},
                                 {"name", "Friend " + id},
                                 {"level", "7"},
                                 {"health", 90},
                                 {"maxHealth", 100},
                                 {"attack", 10},
                                 {"defense", "60.5"},
                                 {"cat_idFK", cat}});
    }
    return Json::Write(Record{
        {"Cats", cats},
        {"Opponents", opponents},
        {"Friends", friends},
        {"LotteryInfo", List{Record{{"jackpotAmt", 5000},
                                    {"entryFee", 100},
                                    {"drawDate", "2026-05-08"},
                                    {"pastWinner", "Biscuit"},
                                    {"totalEntries", 12}}}},
        {"ServerTime", List{Record{{"Date", "2026-05-07 12:00:00"}, {"days", 31}, {"today", 7}}}},
    });
}

/// The load of the game data, from the request to the last catalogue filled. `GameData/10000` takes at most 12
/// times `GameData/1000`.
void GameDataLoad(benchmark::State& state)
{
    const int people = static_cast<int>(state.range(0));
    // Declared before the host, which is given its address, and so destroyed after it.
    GameDataServer server(GameData(people));
    Hosts::HeadlessHost host({.assets = GameAssets(), .network = &server});
    Configuration::Current().serverAddress = "https://game.test";
    for ([[maybe_unused]] auto _ : state) {
        // Fresh in each pass, so that an earlier success cannot hide a failed load.
        bool isLoaded = false;
        GameDataManager::Instance().GetGameData("100001", Callback<>::Unowned([&] { isLoaded = true; }), nullptr);
        host.Wait(0);
        // The lengths must match exactly in every pass, so people piling up from one load to the
        // next would fail here too.
        if (!isLoaded || OpponentsManager::Instance().OpponentsArray().size() != static_cast<std::size_t>(people) ||
            SquadMembersManager::Instance().SelectableSquadMember().size() != static_cast<std::size_t>(people))
            state.SkipWithError("The game data did not load.");
    }
}

} // namespace

BENCHMARK(GameDataLoad)->Name("GameData")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

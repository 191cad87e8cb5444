#include "Frames.h"

#include "game/Managers/SellPurrweedManager.h"
#include "game/Screens/WorldMapScreen.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

/// A run with the account at level 24 and all 34 buyers, of which those above level 24 are locked.
struct WorldMap : Bench::AccountRun
{
    WorldMap()
    {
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
    }
};

/// The map built and drawn for the first time, as when the player arrives from the town.
void OpenWorldMap(benchmark::State& state)
{
    WorldMap run;
    Bench::OpenScreen<WorldMapScreen>(state, run);
}

} // namespace

BENCHMARK(OpenWorldMap)->Name("OpenScreen/WorldMapScreen")->Unit(benchmark::kMicrosecond);

/*
 * Times the opening of the screens where the player picks an opponent, a raid or a gauntlet.
 * `Selection` builds on the account run, so the account is loaded before its own constructor fills
 * the managers with cats, opponents, raids and gauntlets. `OpenSelection` then passes the finished
 * run to `Bench::OpenScreen`, which makes a new screen of the given kind for each frame it times.
 */
#include "Frames.h"

#include "game/Managers/CatsManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Screens/GuantletScreen.h"
#include "game/Screens/OpponentsScreen.h"
#include "game/Screens/RaidsScreen.h"
#include "platform/Data/Json.h"
#include "platform/Net/Url.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

/// A run with the account, seven opponents, three raids and three gauntlets, of which the last of each is locked.
struct Selection : Bench::AccountRun
{
    Selection()
    {
        List opponents;
        for (int id = 1; id <= 7; ++id) {
            // Each opponent's `cat_idFK` is the id added here, so no opponent refers to a cat that
            // was never added. Keep the two in step when changing the range.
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
        // Both kinds ask for level 10, 20 and 30. The account is at level 24, the default of
        // `AccountRun`, so the third of each is the locked one.
        for (int id = 1; id <= 3; ++id) {
            // Each raid has an enemy of its own, and 12 of 100 waves reached puts the player
            // partway through.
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
            // The level stands under `lvlUnlocked` here, but under `lvl_unlocked` in a raid.
            gauntlets.push_back(Record{{"id", id},
                                       {"number_of_bosswicks", id * 3},
                                       {"lvlUnlocked", id * 10},
                                       {"stamina_cost", 30},
                                       {"attempts_cost", 25},
                                       {"attempts", 3}});
        }
        RaidsManager::Instance().ResetRaids(Value(raids));
        GauntletManager::Instance().ResetGauntlets(Value(gauntlets));
    }
};

/// A selection screen built and drawn for the first time, as when the player arrives from the town.
template <class Screen>
void OpenSelection(benchmark::State& state)
{
    // One run serves all iterations of the loop, so the screens differ in nothing but being new.
    Selection run;
    Bench::OpenScreen<Screen>(state, run);
}

} // namespace

// The shared prefix lets one benchmark filter, `OpenScreen/`, pick out all the screen openings.
BENCHMARK(OpenSelection<OpponentsScreen>)->Name("OpenScreen/OpponentsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenSelection<RaidsScreen>)->Name("OpenScreen/RaidsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenSelection<GuantletScreen>)->Name("OpenScreen/GuantletScreen")->Unit(benchmark::kMicrosecond);

/*
 * Times the opening of three screens that list things to buy or upgrade, each with its lists
 * filled. The base run loads the account first, then `Gear` hands each manager one complete list,
 * and only after that does `Bench::OpenScreen` put a new screen in place and run a frame in each
 * iteration. The data is spread around the account's level, so that entries within and beyond the
 * player's reach are both there.
 */
#include "Frames.h"

#include "game/Managers/EmpireManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Screens/EmpireScreen.h"
#include "game/Screens/PetsScreen.h"
#include "game/Screens/WeaponsScreen.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

/// A run with the account at level 24, eight pets of which some are owned and some locked, forty weapons and three
/// holdings.
struct Gear : Bench::AccountRun
{
    Gear()
    {
        List pets;
        // Three kinds of pet against account level 24: 1 and 2 are unlocked, 3 and 4 (levels 15
        // and 20) are within reach but not unlocked, and 5 to 8 (levels 25 to 40) are still out of
        // reach.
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
        // Weapons 1 to 24 are within the account's level and 25 to 40 are above it. The remainder
        // keeps `owned` between 0 and 6, never above `maxOwned`: weapon 6 is at its limit and
        // weapon 7 has none.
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
        // These ask for levels 10, 20 and 30, so the third is the locked one at level 24.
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
    }
};

/// A screen of the shops built and drawn for the first time, as when the player arrives from the town.
template <class Screen>
void OpenGear(benchmark::State& state)
{
    // Made outside the timed loop, so that loading the account and filling the lists do not count.
    Gear run;
    Bench::OpenScreen<Screen>(state, run);
}

} // namespace

// Without `Name` the report would show the template's own spelling, `OpenGear<PetsScreen>`.
BENCHMARK(OpenGear<PetsScreen>)->Name("OpenScreen/PetsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenGear<WeaponsScreen>)->Name("OpenScreen/WeaponsScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenGear<EmpireScreen>)->Name("OpenScreen/EmpireScreen")->Unit(benchmark::kMicrosecond);

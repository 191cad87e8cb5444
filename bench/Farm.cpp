#include "Frames.h"

#include "game/Managers/FarmManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Screens/FarmScreen.h"
#include "platform/Data/Json.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

/// A run with the account and all sixteen tools, of which three cool down and the last few are locked.
struct Farm : Bench::AccountRun
{
    Farm()
    {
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
    }
};

/// The farm built and drawn for the first time, as when the player arrives from the town.
void OpenFarm(benchmark::State& state)
{
    Farm run;
    Bench::OpenScreen<FarmScreen>(state, run);
}

} // namespace

BENCHMARK(OpenFarm)->Name("OpenScreen/FarmScreen")->Unit(benchmark::kMicrosecond);

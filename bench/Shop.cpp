#include "Frames.h"

#include "engine/Facebook/FBUserInfo.h"
#include "game/Managers/ShopManager.h"
#include "game/Screens/ShopScreen.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

/// A run with the account, a player who pays in euros, and six packs of which three are on sale and one is the most
/// popular.
struct Shop : Bench::AccountRun
{
    Shop()
    {
        FBUserInfo::User(
            New<FBUser>("100001", "Bartholomew", "Fur", nullptr, "de_DE", "", FBCurrency(100, 1.1, 0.91, "EUR")));
        for (int id = 1; id <= 6; ++id)
            ShopManager::Instance().AddShopItem(Record{{"id", id},
                                                       {"amount", id * 2500},
                                                       {"price", id * 9.99},
                                                       {"sale", id > 3 ? id * 5 : 0},
                                                       {"mostPopular", id == 3 ? 1 : 0}});
    }
};

/// The shop built and drawn for the first time, as when the player arrives from the town.
void OpenShop(benchmark::State& state)
{
    Shop run;
    Bench::OpenScreen<ShopScreen>(state, run);
}

} // namespace

BENCHMARK(OpenShop)->Name("OpenScreen/ShopScreen")->Unit(benchmark::kMicrosecond);

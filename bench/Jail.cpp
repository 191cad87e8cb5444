#include "Frames.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/ShopManager.h"
#include "game/Screens/JailScreen.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr Millis DAY = Millis{24} * 60 * 60 * 1000;

/// A run with the account, jailed for a day and two hours, and six packs of goldfish in the shop under the countdown.
struct Jailed : Bench::AccountRun
{
    Jailed()
    {
        const Ref<BosswickAccount>& account = AccountManager::Instance().Account();
        const Date now = Date::Now();
        account->Jail(Jailobject(true, now, now + DAY + DAY / 12, 120));
        for (int id = 1; id <= 6; ++id)
            ShopManager::Instance().AddShopItem(
                Record{{"id", id}, {"amount", id * 2500}, {"price", id * 9.99}, {"sale", id > 3 ? id * 5 : 0}});
    }
};

/// The jail built and drawn for the first time, as after a lost fight.
void OpenJail(benchmark::State& state)
{
    Jailed run;
    Bench::OpenScreen<JailScreen>(state, run);
}

} // namespace

BENCHMARK(OpenJail)->Name("OpenScreen/JailScreen")->Unit(benchmark::kMicrosecond);

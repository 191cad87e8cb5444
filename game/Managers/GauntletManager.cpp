/*
 * Keeps the list of gauntlets and makes two server requests, one for the fighters of a gauntlet
 * and one for further attempts. Each request stores its callbacks before it is sent, and its reply
 * or failure step then calls one of them. Both share the single pair in `_callbacks`, so a second
 * request started early takes the place of the first caller. The reply steps read their blocks
 * before they change a member.
 */
#include "game/Managers/GauntletManager.h"

#include "game/Managers/ReplyChanges.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"

#include <algorithm>
#include <cmath>

namespace BosswickCom {

void GauntletManager::AddGauntlet(const Value& row)
{
    _gauntlets.push_back(New<Gauntlet>(Row(row)));
}

void GauntletManager::ResetGauntlets(const Value& rows)
{
    ReadGauntlets(rows)();
}

// Used in two ways: `ResetGauntlets` runs the change at once, while the reply to
// `AddGauntletAttempts` has it applied together with the statistics and rewards.
Change GauntletManager::ReadGauntlets(const Value& rows)
{
    return Replacing(_gauntlets, rows, [](const Value& row) { return New<Gauntlet>(Row(row)); });
}

void GauntletManager::GetBattleInfo(const std::string& gauntletId, Callback<> ready, Callback<> failure)
{
    // Set before the reply arrives, so until then it names the new choice beside the fighters of
    // the former load.
    _activeGauntlet = gauntletId;
    _callbacks.Store(std::move(ready), std::move(failure));
    // Carries no token.
    Server().UrlRequestJSON(LinkNames::SELECT_GAUNTLET_BATTLE_DATA,
                            {{"id", AccountManager::Instance().Account()->ID()}, {"gauntletId", gauntletId}},
                            {this, &GauntletManager::GauntletBattleInfo_Complete},
                            {this, &GauntletManager::GauntletBattleInfo_Failed});
}

void GauntletManager::GauntletBattleInfo_Complete(const Value& reply)
{
    // Kept outside the step because `Guarded` tells only of errors. A reply that lacks a block
    // leaves the step early without one, so `isRead` is true, and this flag alone turns the
    // outcome into a failure.
    bool holdsBoth = false;
    const bool isRead = Guarded("GauntletBattleInfo_Complete: ", [&] {
        holdsBoth = Reply::Holds(reply, "User") && Reply::Holds(reply, "Opponents");
        if (!holdsBoth)
            return;
        // All is read before anything is replaced, so that a bad row leaves the info of before.
        Ref<BattleInfo> user = BattleInfo::OfUser(Reply::FirstRow(reply, "User"));
        Catalogue<BattleInfo> bosses;
        for (const Value& row : reply["Opponents"].AsList())
            bosses.push_back(BattleInfo::OfBoss(Row(row)));
        // A boss whose attack is not a number goes last, which keeps the order strict.
        const auto weaker = [](const Ref<BattleInfo>& a, const Ref<BattleInfo>& b) {
            // Attacks of 30, NaN and 10 end up as 10, 30, NaN. Two NaN entries count as equal,
            // since neither is weaker than the other.
            return std::isnan(b->Attack()) ? !std::isnan(a->Attack()) : a->Attack() < b->Attack();
        };
        // Stable, so bosses of equal attack keep the order in which the server sent them.
        std::stable_sort(bosses.begin(), bosses.end(), weaker);
        _userBattleInfo = std::move(user);
        _battleInfoArray = std::move(bosses);
    });
    // Runs outside the guard, so an error raised by the caller's own callback is not reported
    // under the label for reading.
    if (isRead && holdsBoth)
        _callbacks.Succeed();
    else
        _callbacks.Fail();
}

void GauntletManager::GauntletBattleInfo_Failed(const std::string& error)
{
    ReportError("GauntletBattleInfo_Failed: ", error);
    _callbacks.Fail();
}

// Leaves the gauntlets and the pending callbacks alone, so a reply still under way fills the
// fighters in again.
void GauntletManager::RemoveAllGauntletInfo()
{
    _userBattleInfo = nullptr;
    _activeGauntlet.clear();
    _battleInfoArray.clear();
}

void GauntletManager::AddGauntletAttempts(const Record& parameters, Callback<> done, Callback<> failure)
{
    _callbacks.Store(std::move(done), std::move(failure));
    Server().UrlRequestJSON(LinkNames::ADD_GAUNTLET_ATTEMPTS, parameters,
                            {this, &GauntletManager::AddGauntletAttempts_Complete},
                            {this, &GauntletManager::AddGauntletAttempts_Failed});
}

void GauntletManager::AddGauntletAttempts_Complete(const Value& reply)
{
    // An error raised here goes to the failure step, through the request layer, before anything has changed.
    ReplyChanges(reply).Stats().Block("Gauntlets", *this, &GauntletManager::ReadGauntlets).Rewards().Apply();
    _callbacks.Succeed();
}

void GauntletManager::AddGauntletAttempts_Failed(const std::string& error)
{
    ReportError("GuantletManager.AddGuantletAttempts_Failed: ", error);
    _callbacks.Fail();
}

} // namespace BosswickCom

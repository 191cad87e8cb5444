#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PendingCallbacks.h"
#include "game/Objects/BattleInfo.h"
#include "game/Objects/Gauntlet.h"

namespace BosswickCom {

/// The gauntlets, the attempts bought for them, and before a run the player and the bosses still to be fought, which
/// the battle turns into fighters one at a time.
class GauntletManager : public GameManager<GauntletManager>
{
public:
    // The guard's text names the class as the server's scripts spell it.
    GauntletManager() : GameManager("GuantletManager") {}

    void AddGauntlet(const Value& row);
    /// Leaves the battle info alone.
    void ResetGauntlets(const Value& rows);
    Change ReadGauntlets(const Value& rows);
    Catalogue<Gauntlet>& Gauntlets() { return _gauntlets; }
    Ref<Gauntlet> GetGauntlet(const std::string& id) const { return FindById(_gauntlets, id); }

    /// Loads the player and the bosses of that gauntlet for the account.
    void GetBattleInfo(const std::string& gauntletId, Callback<> ready, Callback<> failure);
    /// None until battle info is loaded.
    const Ref<BattleInfo>& UserBattleInfo() const { return _userBattleInfo; }
    /// The bosses not yet brought on, in ascending order of attack.
    Catalogue<BattleInfo>& BattleInfoArray() { return _battleInfoArray; }
    /// Empty when no battle info is loaded.
    const std::string& ActiveGauntlet() const { return _activeGauntlet; }
    void RemoveAllGauntletInfo();

    /// Sends the record as it is: `id`, `gauntletId`, `token` and `quantity`. The failure callback hears of a failed
    /// request and of a reply that cannot be applied.
    void AddGauntletAttempts(const Record& parameters, Callback<> done, Callback<> failure = nullptr);

private:
    void GauntletBattleInfo_Complete(const Value& reply);
    void GauntletBattleInfo_Failed(const std::string& error);
    void AddGauntletAttempts_Complete(const Value& reply);
    void AddGauntletAttempts_Failed(const std::string& error);

    Catalogue<Gauntlet> _gauntlets;
    Ref<BattleInfo> _userBattleInfo;
    Catalogue<BattleInfo> _battleInfoArray;
    std::string _activeGauntlet;
    PendingCallbacks<> _callbacks;
};

} // namespace BosswickCom

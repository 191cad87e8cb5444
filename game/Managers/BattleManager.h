#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PendingCallbacks.h"
#include "game/Objects/BattleInfo.h"
#include "game/Objects/BattleMember.h"
#include "game/Objects/Cop.h"

namespace BosswickCom {

/// The one battle that is being prepared or fought: its mode, the player's squad and the defenders, the player's
/// own fighter and the main defender. It builds the squads of the four kinds of fight, brings on the next raid wave
/// and the next gauntlet boss, and sends the results of a fight against a player, the cops or a gauntlet. The
/// battle screens draw and decide the fight itself; raid results go through the raids' manager.
class BattleManager : public GameManager<BattleManager>
{
public:
    static constexpr std::string_view BATTLE_MODE = "BATTLE_MODE";
    static constexpr std::string_view BATTLE_COP_MODE = "BATTLE_COP_MODE";
    static constexpr std::string_view RAID_MODE = "RAID_MODE";
    static constexpr std::string_view GAUNTLET_MODE = "GAUNTLET_MODE";

    BattleManager() : GameManager("BattleManager") {}
    /// A run that ends during a fight, as one that the device's keys end does, leaves its fighters in the callbacks
    /// of their own clips: only destroying them breaks those rings.
    ~BattleManager() override { RemoveAllSquadMembers(); }

    /// A fight against another player.
    void GetBattleData(const std::string& attackerId, const std::string& opponentId, Callback<> ready,
                       Callback<> failure);
    /// A fight against the cops met while selling that quantity of crop.
    void GetCopBattleData(const std::string& attackerId, const Ref<Cop>& cop, std::uint32_t quantity, Callback<> ready,
                          Callback<> failure);
    /// A raid, from the highest wave that the player reached. Every start ends in one of the two callbacks.
    void GetRaidBattleData(const std::string& attackerId, const std::string& raidId, Callback<> ready,
                           Callback<> failure);
    /// From the gauntlet info already loaded, at once. Whether a first boss stands ready.
    bool SetupGauntlet();
    /// Whether a boss was brought on. A boss that cannot be built is reported and stays on the list, so that the
    /// results count it among those left.
    bool SetNextGauntletMember();
    /// Brings on the creatures of the next raid wave.
    void NextWave();

    /// Sends the results of a fight against a player, the cops or a gauntlet. The results callback gets the whole
    /// reply. A fight against the cops that is lost calls neither, but changes the screen.
    void DoBattleResults(bool didWin, Callback<const Value&> results, Callback<> failure);

    /// The fight that was set up will not be fought: no mode, and no cop who would have the player jailed on leaving.
    void AbandonFight();

    /// Also for an empty squad.
    bool AllDefendesDead() const;
    /// Whether this very fighter is in the player's squad.
    bool isAttacker(const BattleMember& fighter) const;
    /// Destroys the fighters' clips as it goes.
    void RemoveAllSquadMembers();
    void RemoveAllDefenders();

    /// The player's own fighter; none when the squad has no fighter of the player's id.
    const Ref<BattleMember>& Attacker() const { return _attacker; }
    /// The main defender, shown in the battle's header.
    const Ref<BattleMember>& Defender() const { return _defender; }
    /// In the order built. Callers may sort them in place.
    Catalogue<BattleMember>& AttackerSquad() { return _attackerSquad; }
    Catalogue<BattleMember>& DefenderSquad() { return _defenderSquad; }
    /// The cops of a fight against them, until its results are sent.
    const Ref<Cop>& ActiveCop() const { return _activeCop; }
    /// Empty before the first set-up, and after the results of a fight.
    const std::string& Mode() const { return _mode; }

private:
    void BattleData_Complete(const Value& reply);
    void BattleData_Failed(const std::string& error);
    void CopBattleData_Complete(const Value& reply);
    void CopBattleData_Failed(const std::string& error);
    void RaidWaves_Complete(const Value& reply);
    void RaidWaves_Failed(const std::string& error);
    void BattleResults_Complete(const Value& reply);
    void BattleCopResults_Complete(const Value& reply);
    void BattleResults_Failed(const std::string& error);

    /// Empties both squads and keeps the callbacks, as every set-up begins.
    void Begin(std::string_view mode, const std::string& attackerId, Callback<> ready, Callback<> failure);
    /// Builds the player's side and, with `buildTheirs`, the other from a set-up's reply, which must hold both
    /// lists. Whether it did; an error is reported under the label.
    template <class Build>
    bool BuildSquads(std::string_view label, const Value& reply, std::string_view theirList, const Build& buildTheirs);
    /// A fighter for each row, on the player's side or as defenders facing it.
    void AddFighters(const Value& rows, bool isDefender);
    void AddCops(const Row& cop);
    void AddCreatures();
    Ref<BattleMember> GauntletFighter(const BattleInfo& info, bool isMirrored) const;
    /// Empties the squad from its last fighter, destroying their clips.
    static void Empty(Catalogue<BattleMember>& squad);
    /// Calls back, then clears the mode unless the callback began another battle.
    template <class Call>
    void EndResults(const Call& call);

    PendingCallbacks<Callback<const Value&>> _callbacks;
    std::string _mode;
    /// Counts the set-ups, so that the end of a fight's results knows whether a callback began another.
    unsigned _setups = 0;
    Ref<Cop> _activeCop;
    std::uint32_t _quantity = 0;
    std::string _attackerId;
    std::string _defenderId;
    Catalogue<BattleMember> _attackerSquad;
    Catalogue<BattleMember> _defenderSquad;
    Ref<BattleMember> _attacker;
    Ref<BattleMember> _defender;
};

} // namespace BosswickCom

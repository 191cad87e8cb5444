#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PendingCallbacks.h"
#include "game/Objects/Raid.h"
#include "game/Objects/Wave.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The raids, the waves of the raid being fought and the wave reached, the attempts bought and the raid's results,
/// and the creatures' clips. The battle builds the squads.
class RaidsManager : public GameManager<RaidsManager>
{
public:
    RaidsManager() : GameManager("RaidsManager") {}

    /// Leaves out, without a word, a raid of a creature that has no clip.
    void AddRaid(const Value& row);
    /// Also forgets the active raid.
    void ResetRaids(const Value& rows);
    /// The same, once the change is made.
    Change ReadRaids(const Value& rows);
    Catalogue<Raid>& Raids() { return _raids; }
    Ref<Raid> GetRaid(const std::string& id) const { return FindById(_raids, id); }
    /// 0 when no raid has the id.
    std::uint32_t GetHighestWave(const std::string& raidId) const;

    /// Changes nothing when no raid has the id.
    void SetActiveRaid(const std::string& raidId);
    /// None until a raid starts, and again once the catalogue is replaced.
    const Ref<Raid>& ActiveRaid() const { return _activeRaid; }
    std::uint32_t CurrentWave() const { return _currentWave; }
    void CurrentWave(std::uint32_t wave) { _currentWave = wave; }

    void AddWave(const Value& row);
    Catalogue<Wave>& Waves() { return _waves; }
    void RemoveAllWaves() { _waves.clear(); }
    /// Of the current wave; 0 when it is not loaded.
    std::uint32_t WavePurrweed() const;
    /// Of the loaded waves below the current one.
    std::uint32_t TotalHighestWavePurrweed() const;

    /// Sends the record as it is: `id`, `raidId`, `token` and `quantity`. The failure callback hears of a failed
    /// request and of a reply that cannot be applied.
    void AddRaidAttempts(const Record& parameters, Callback<> done, Callback<> failure = nullptr);
    /// Sends the active raid and the current wave. The results callback gets the whole reply.
    void GetRaidResults(Callback<const Value&> results, Callback<> failure);

    /// A new `Rat`, `Goblin` or `Knight` for those types; none for any other text.
    static Ref<Clip> GetMoviClip(std::string_view enemyType);
    /// A new portrait of those three types; none for any other text.
    static Ref<Clip> GetSpriteImage(std::string_view enemyType);

private:
    static Ref<Raid> Read(const Value& row);
    void AddRaidAttempts_Complete(const Value& reply);
    void AddRaidAttempts_Failed(const std::string& error);
    void RaidResults_Complete(const Value& reply);
    void RaidResults_Failed(const std::string& error);

    Catalogue<Raid> _raids;
    Catalogue<Wave> _waves;
    std::uint32_t _currentWave = 0;
    Ref<Raid> _activeRaid;
    PendingCallbacks<Callback<const Value&>> _callbacks;
};

} // namespace BosswickCom

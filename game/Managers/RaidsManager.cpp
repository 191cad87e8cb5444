/*
 * Keeps the raids and waves in memory, and sends the two raid requests whose replies change them.
 * Rows become raids through `Read`, whether added one by one or replaced as a list. Each request
 * stores its callbacks in the shared `_callbacks`, then ends in its own `_Complete` or `_Failed`
 * method. A completed one reads the blocks of the reply, applies them, and only then calls back,
 * so the caller finds the model already changed.
 */
#include "game/Managers/RaidsManager.h"

#include "game/Managers/ReplyChanges.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/NewsManager.h"

namespace BosswickCom {
namespace {

// Also decides which raids are kept, since `Read` drops a creature that is not listed here. A new
// creature needs a row in `PORTRAITS` too, or its portrait is null.
constexpr std::pair<std::string_view, std::string_view> CREATURES[] = {
    {"Rat", "Rat"}, {"Goblin", "Goblin"}, {"Knight", "Knight"}};
constexpr std::pair<std::string_view, std::string_view> PORTRAITS[] = {
    {"Rat", "RatImage"}, {"Goblin", "GoblinImage"}, {"Knight", "KnightImage"}};

} // namespace

Ref<Clip> RaidsManager::GetMoviClip(std::string_view enemyType)
{
    const auto clip = ClipOf(CREATURES, enemyType);
    return clip ? Clip::Create(*clip) : nullptr;
}

Ref<Clip> RaidsManager::GetSpriteImage(std::string_view enemyType)
{
    const auto clip = ClipOf(PORTRAITS, enemyType);
    return clip ? Clip::Create(*clip) : nullptr;
}

Ref<Raid> RaidsManager::Read(const Value& row)
{
    const Row fields(row);
    return ClipOf(CREATURES, fields.Text("enemy_type")) ? New<Raid>(fields) : nullptr;
}

void RaidsManager::AddRaid(const Value& row)
{
    if (Ref<Raid> raid = Read(row))
        _raids.push_back(std::move(raid));
}

void RaidsManager::ResetRaids(const Value& rows)
{
    // The second pair of brackets runs the change that `ReadRaids` returns, so the list is
    // replaced at once.
    ReadRaids(rows)();
}

Change RaidsManager::ReadRaids(const Value& rows)
{
    // The capture calls `Replacing` while `ReadRaids` runs, so a row that raises does so before
    // the list is touched. The active raid is dropped with the list it came from.
    return [this, replace = Replacing(_raids, rows, &RaidsManager::Read)] {
        replace();
        _activeRaid = nullptr;
    };
}

std::uint32_t RaidsManager::GetHighestWave(const std::string& raidId) const
{
    const Ref<Raid> raid = GetRaid(raidId);
    return raid ? raid->HighestWave() : 0;
}

void RaidsManager::SetActiveRaid(const std::string& raidId)
{
    if (Ref<Raid> raid = GetRaid(raidId))
        _activeRaid = std::move(raid);
}

void RaidsManager::AddWave(const Value& row)
{
    _waves.push_back(New<Wave>(Row(row)));
}

std::uint32_t RaidsManager::WavePurrweed() const
{
    for (const Ref<Wave>& wave : _waves)
        if (wave->WaveNumber() == _currentWave)
            return wave->PurrweedAmount();
    return 0;
}

std::uint32_t RaidsManager::TotalHighestWavePurrweed() const
{
    std::uint32_t total = 0;
    // With waves 1, 2 and 3 worth 5, 10 and 20 and the current wave 3, this gives 15, while
    // `WavePurrweed` gives 20. The current wave itself is left out.
    for (const Ref<Wave>& wave : _waves)
        if (wave->WaveNumber() < _currentWave)
            total += wave->PurrweedAmount();
    return total;
}

void RaidsManager::AddRaidAttempts(const Record& parameters, Callback<> done, Callback<> failure)
{
    // The stored callback takes the reply, which `done` does not, so a wrapper drops it. Storing
    // comes before sending, so that the answer finds its callbacks.
    _callbacks.Store({this, [done = std::move(done)] { done(); }}, std::move(failure));
    Server().UrlRequestJSON(LinkNames::ADD_RAID_ATTEMPTS, parameters, {this, &RaidsManager::AddRaidAttempts_Complete},
                            {this, &RaidsManager::AddRaidAttempts_Failed});
}

void RaidsManager::AddRaidAttempts_Complete(const Value& reply)
{
    // An error raised here goes to the failure step, through the request layer, before anything has changed.
    // Attempts are bought without a loading window, so their reply may come once a raid has begun: the raid being
    // fought stays the active one.
    const Ref<Raid> fought = _activeRaid;
    ReplyChanges(reply).Stats().Block("Raids", *this, &RaidsManager::ReadRaids).Rewards().Apply();
    // The active raid is empty here only if the reply carried `Raids`. `fought` keeps the old raid
    // alive for its id, by which the new list's raid is found. If the new list lacks that id, no
    // raid is active.
    if (fought && !_activeRaid)
        SetActiveRaid(fought->ID());
    _callbacks.Succeed(reply);
}

void RaidsManager::AddRaidAttempts_Failed(const std::string& error)
{
    ReportError("RaidsManager.AddRaidAttempts_Failed: ", error);
    _callbacks.Fail();
}

void RaidsManager::GetRaidResults(Callback<const Value&> results, Callback<> failure)
{
    // An account must be present before this is called.
    const BosswickAccount& account = *AccountManager::Instance().Account();
    _callbacks.Store(std::move(results), std::move(failure));
    // Without an active raid the request still goes out, with an empty `Value` as `raidId`.
    Server().UrlRequestJSON(LinkNames::RAID_COMPLETE,
                            {{"id", account.ID()},
                             {"raidId", _activeRaid ? Value(_activeRaid->ID()) : Value()},
                             {"highestWave", _currentWave},
                             {"token", account.Token()}},
                            {this, &RaidsManager::RaidResults_Complete}, {this, &RaidsManager::RaidResults_Failed});
}

void RaidsManager::RaidResults_Complete(const Value& reply)
{
    // An error raised here goes to the failure step, through the request layer, before anything has changed. The
    // statistics are the results window's to apply, once it has counted up to them.
    ReplyChanges(reply)
        .Block("News", NewsManager::Instance(), &NewsManager::ReadNews)
        .Rewards()
        .Block("Raids", *this, &RaidsManager::ReadRaids)
        .Apply();
    // A `Raids` block has cleared the active raid by now, and here it is not set again.
    _callbacks.Succeed(reply);
}

void RaidsManager::RaidResults_Failed(const std::string& error)
{
    ReportError("RaidsManager.RaidResults_Failed: ", error);
    _callbacks.Fail();
}

} // namespace BosswickCom

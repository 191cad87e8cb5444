/*
 * Turns the blocks of one reply into a queue of changes, then runs them. Reading only fills the
 * queue, and an error on the way leaves `Apply` uncalled.
 */
#include "game/Managers/ReplyChanges.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "platform/Core/Error.h"

namespace BosswickCom {

ReplyChanges& ReplyChanges::ReadBlock(std::string_view key, const Reader& read, IfMissing ifMissing)
{
    // `Skip` matches no branch and queues nothing. `ReadAsEmpty` still calls the reader, with an
    // empty list.
    if (Reply::Holds(_reply, key))
        _changes.push_back(read(_reply[key]));
    else if (ifMissing == IfMissing::ReadAsEmpty)
        _changes.push_back(read(Value(List{})));
    else if (ifMissing == IfMissing::Refuse)
        throw Error(std::string(key) + " is missing.");
    return *this;
}

ReplyChanges& ReplyChanges::Stats(IfMissing ifMissing)
{
    return Block("AccountStats", AccountManager::Instance(), &AccountManager::ReadStats, ifMissing);
}

ReplyChanges& ReplyChanges::Rewards()
{
    return Block("DailyRewards", DailyRewardsManager::Instance(), &DailyRewardsManager::ReadRewards);
}

void ReplyChanges::Apply() const
{
    for (const Change& change : _changes)
        change();
}

} // namespace BosswickCom

/*
 * Reads the lottery at once, and installs it when the returned change runs.
 */
#include "game/Managers/LotteryManager.h"

namespace BosswickCom {

Change LotteryManager::ReadInfo(const Value& rows)
{
    return [this, info = New<LotteryData>(Reply::FirstRowOf(rows, "LotteryInfo"))] { _info = info; };
}

} // namespace BosswickCom

#include "game/Managers/LotteryManager.h"

namespace BosswickCom {

void LotteryManager::ResetInfo(const Value& rows)
{
    _info = New<LotteryData>(Reply::FirstRowOf(rows, "LotteryInfo"));
}

} // namespace BosswickCom

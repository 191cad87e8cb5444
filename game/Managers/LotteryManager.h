#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/LotteryData.h"

namespace BosswickCom {

/// The one running lottery. The lottery window sends the entry and hands the reply's block to `ResetInfo`.
class LotteryManager : public GameManager<LotteryManager>
{
public:
    LotteryManager() : GameManager("LotteryManager") {}

    /// From row 0 of the block. A block without a row raises an error, and the lottery stays as it was.
    void AddLotteryInfo(const Value& rows) { ResetInfo(rows); }
    void ResetInfo(const Value& rows) { ReadInfo(rows)(); }
    /// Reads row 0 now, and gives what puts it in place of the lottery.
    Change ReadInfo(const Value& rows);
    /// Null until the game data are in.
    const Ref<LotteryData>& LotteryInfo() const { return _info; }

private:
    Ref<LotteryData> _info;
};

} // namespace BosswickCom

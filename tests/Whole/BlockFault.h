#pragma once

#include "BlockSpoiling.h"
#include "FaultRows.h"

#include <functional>
#include <vector>

namespace Tests {

/// One block of the good reply to a row's script, spoiled in one way.
struct BlockFault
{
    FaultRow row;
    /// Empty when the stand-in gave no good reply to the script, which is then a fault of the table itself.
    std::string block;
    Spoiling spoiling = Spoiling::Dropped;
};

void PrintTo(const BlockFault& fault, std::ostream* out);
/// Script, block and spoiling, such as "BattleCompletephp_AccountStats_Nonsense".
std::string BlockFaultName(const testing::TestParamInfo<BlockFault>& fault);

/// Every block of the stand-in's good reply to the script of each row that passes, in each way that changes it. A
/// reply of text, or of the social network, has no blocks.
std::vector<BlockFault> BlockFaultsOf(std::span<const FaultRow> rows,
                                      const std::function<bool(const FaultRow&)>& passes);

/// Whether the script sets up a fight or tells its results: the fights have a table of their own.
bool IsOfAFight(std::string_view script);

} // namespace Tests

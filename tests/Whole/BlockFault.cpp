/*
 * Builds the table of faults in single blocks by trying every spoiling on a fresh copy of the good
 * reply and keeping those that change it, and names each entry for the test runner.
 */
#include "BlockFault.h"

#include "GoodReplies.h"

namespace Tests {

void PrintTo(const BlockFault& fault, std::ostream* out)
{
    *out << fault.row.script << " " << fault.block << " " << NameOf(fault.spoiling);
}

std::string BlockFaultName(const testing::TestParamInfo<BlockFault>& fault)
{
    const BlockFault& it = fault.param;
    if (it.block.empty())
        return NameOfScript(it.row.script) + "_NoGoodReply";
    return NameOfScript(it.row.script) + "_" + it.block + "_" + std::string(NameOf(it.spoiling));
}

std::vector<BlockFault> BlockFaultsOf(std::span<const FaultRow> rows,
                                      const std::function<bool(const FaultRow&)>& passes)
{
    std::vector<BlockFault> faults;
    for (const FaultRow& row : rows) {
        if (row.isText || !row.script.ends_with(".php") || !passes(row))
            continue;
        try {
            const nlohmann::json& good = GoodReplyTo(row.script);
            // SpoilBlock returns false when nothing changed, so a block that names no cat gets no
            // UnknownCat entry.
            for (const auto& block : good.items())
                for (const Spoiling spoiling : ALL_SPOILINGS)
                    if (nlohmann::json spoiled = good; SpoilBlock(spoiled, block.key(), spoiling))
                        faults.push_back({row, block.key(), spoiling});
        } catch (const std::exception&) {
            // The row stays in the table with an empty block, so its test fails visibly instead of
            // the script dropping out unnoticed.
            faults.push_back({row, "", Spoiling::Dropped});
        }
    }
    return faults;
}

} // namespace Tests

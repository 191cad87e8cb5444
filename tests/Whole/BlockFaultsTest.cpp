/*
 * Runs one entry of the table: spoil the block, ask, let the replies come, then check the hits,
 * the log and the reports.
 */
#include "BlockFaultsTest.h"

#include "GoodReplies.h"

namespace Tests {

void BlockFaultsTest::AskWithTheBlockSpoiled()
{
    const BlockFault& fault = GetParam();
    // An entry with an empty block ends here.
    ASSERT_NO_THROW(GoodReplyTo(fault.row.script));
    network.Spoil(std::string(fault.row.script), fault.block, fault.spoiling);
    fault.row.ask(*this);
    Settle(Fault::Refused);
    EXPECT_GE(network.TakeHits(), 1) << "No reply held the block so that the spoiling could change it.";
    network.Heal();
    EXPECT_THAT(TakeLog(), testing::IsEmpty()) << "An error went uncaught.";
    ExpectNoSecretIn(TakeReports());
}

} // namespace Tests

#pragma once

#include "BlockFault.h"
#include "FaultsFixture.h"

namespace Tests {

/// The base of the tables of faults in one block of a reply.
struct BlockFaultsTest : FaultsFixture, testing::WithParamInterface<BlockFault>
{
    /// The row asks for its script, whose replies have the block spoiled until they have come; nothing goes uncaught,
    /// and no report shows a token.
    void AskWithTheBlockSpoiled();
};

} // namespace Tests

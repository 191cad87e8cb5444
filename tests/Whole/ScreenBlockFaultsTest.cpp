#include "BlockFaultsTest.h"

// The scripts of every other row of the fault table, with each block of their replies spoiled.

namespace Tests {
namespace {

using testing::IsEmpty;

bool IsNotOfAFight(const FaultRow& row)
{
    return !IsOfAFight(row.script);
}

} // namespace

/// Whatever block of a reply goes wrong, no loading window stays, and the screen's own way out leads back to the
/// town; at start-up, the game gets in once the replies are good again.
struct ScreenBlockFaultsTest : BlockFaultsTest
{};

TEST_P(ScreenBlockFaultsTest, LeavesNothingWaitingAndTheWayOutLeadsToTheTown)
{
    const FaultRow& row = GetParam().row;
    ASSERT_NO_FATAL_FAILURE(AskWithTheBlockSpoiled());
    if (row.isAtStartUp) {
        ExpectStartUpToGoOn();
    } else {
        EXPECT_FALSE(Shows("LoadingWindow")) << "The player is left waiting.";
        GoBack();
        // The jail and the choice of a character have no way back: the player leaves them by going on.
        if (!Shows("GamePlayingScreen") && IsHome(row)) {
            row.ask(*this);
            Settle(Fault::Refused);
            GoBack();
        }
        EXPECT_TRUE(Shows("GamePlayingScreen")) << "The player cannot get back to the town.";
    }
    EXPECT_THAT(TakeLog(), IsEmpty()) << "An error went uncaught.";
}

INSTANTIATE_TEST_SUITE_P(StartUpAndFights, ScreenBlockFaultsTest,
                         testing::ValuesIn(BlockFaultsOf(StartUpAndFightRows(), IsNotOfAFight)), BlockFaultName);
INSTANTIATE_TEST_SUITE_P(Town, ScreenBlockFaultsTest, testing::ValuesIn(BlockFaultsOf(TownRows(), IsNotOfAFight)),
                         BlockFaultName);
INSTANTIATE_TEST_SUITE_P(ShopAndFriends, ScreenBlockFaultsTest,
                         testing::ValuesIn(BlockFaultsOf(ShopAndFriendsRows(), IsNotOfAFight)), BlockFaultName);

} // namespace Tests

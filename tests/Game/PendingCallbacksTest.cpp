/*
 * Checks when a manager lets go of the callbacks of a request, with claims of daily rewards as the
 * example. The success callback runs while the answer is still being handled, so it can raise an
 * error or start another request, and either must leave the right callback to be called.
 */
#include "tests/Support/CannedGameTest.h"

#include "game/Managers/DailyRewardsManager.h"
#include "platform/Core/Error.h"

// The one pair of callbacks that each manager keeps, shown through one manager.

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::StartsWith;

struct PendingCallbacksTest : CannedGameTest
{
    PendingCallbacksTest() { LoadAccount(); }

    DailyRewardsManager& Daily() { return DailyRewardsManager::Instance(); }

    /// A caller that cannot read what the reply left: it notes that it was called, then raises.
    Platform::Callback<> Unreadable()
    {
        return Platform::Callback<>::Unowned([this] {
            Write("claimed");
            throw Platform::Error("The claim's window cannot read the reply.");
        });
    }
};

// An error from the success callback is treated like an unreadable reply: the failure callback of
// the same request follows, and the report carries the error's text.
TEST_F(PendingCallbacksTest, AReplyThatTheCallerCannotReadEndsInItsFailureCallback)
{
    Daily().ClaimReward("1", Unreadable(), Note("failed"));
    Answer("ClaimDailyReward.php", R"({"DailyRewards": []})");
    EXPECT_EQ(Trail(), "claimed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith(
                                   "DailiyRewardsManager.Rewards_Failed: WebRequestJsonResponse ERROR: The claim")));
}

// The second claim stores its callbacks while the first one's success callback is running. Were
// the pair cleared only after that callback returns, the new pair would be lost and the refusal
// would reach nobody.
TEST_F(PendingCallbacksTest, ARequestMadeFromTheSuccessCallbackKeepsItsOwnPair)
{
    const auto next = Platform::Callback<>::Unowned([this] {
        Write("claimed");
        Daily().ClaimAllRewards(Note("claimed all"), Note("all failed"));
    });
    Daily().ClaimReward("1", next, Note("failed"));
    Answer("ClaimDailyReward.php", R"({"DailyRewards": []})");
    EXPECT_EQ(Trail(), "claimed");
    Refuse("ClaimAllDailyRewards.php");
    EXPECT_EQ(Trail(), "all failed");
    TakeReports();
}

} // namespace

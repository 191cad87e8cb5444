/*
 * Follows the jail screen through its countdown and the two ways out, the free release when the
 * term is over and the buy-out with goldfish. Jail shows the screen and stops 600 milliseconds in,
 * so the waits in the tests count on from there. When the countdown has run out the screen asks
 * the server for release, and the reply, not the clock, decides whether the player is free. Both
 * ways out take the same kind of reply, which carries the account stats and a jail row, and report
 * failures under the same name.
 */
#include "JailFixture.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/GameScreen.h"
#include "platform/Clips/Clip.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct JailScreenTest : JailFixture
{
    static std::vector<std::string> Countdown()
    {
        return {Shown("daysTf"), Shown("hoursTf"), Shown("minutesTf"), Shown("secondsTf")};
    }
    static const AccountStats& Stats() { return AccountManager::Instance().Account()->Stats(); }
    static bool IsJailed() { return AccountManager::Instance().Account()->Jail().has_value(); }
    // Works just when the account can pay the price, since otherwise a notice opens in place of
    // the confirmation and there is no confirm button to click.
    void BuyOut()
    {
        ClickOn("BuyBtnGoldfish");
        ClickOn("confirmBtn");
    }
};

TEST_F(JailScreenTest, TheCountdownShowsEachPartAndSecondsInTwoDigits)
{
    // One day, 2 hours, 3 minutes and 4 seconds, 93'784 seconds in all. Each part has its own
    // value, so two fields that were swapped would show.
    Jail(((1 * 24 + 2) * 60 + 3) * 60 + 4);
    Shot("jail-canned");
    EXPECT_THAT(Countdown(), ElementsAre("1", "2", "3", "04"));
    EXPECT_TRUE(Shows("\"Days\"") && Shows("\"Seconds\"") && Shows("\"Time left in jail\"") &&
                Shows("\"Get out now!\""));
    EXPECT_EQ(Shown("costTF"), "30");
    // With the 600 milliseconds spent in Jail this makes one second, and a single tick takes "04"
    // to "03".
    Host().Wait(400);
    EXPECT_THAT(Countdown(), ElementsAre("1", "2", "3", "03"));
    EXPECT_FALSE(IsOpen("RemoveJailedAccount.php"));

    ClickOn("HelpBtn");
    EXPECT_TRUE(Shows("\"Sit it out or pay.\""));
}

TEST_F(JailScreenTest, ATermAtZeroOrAlreadyOverShowsZerosAndAsksForReleaseASecondLater)
{
    // A term that ended 90 seconds ago is shown like one that ends now, with no negative parts.
    // The second round calls Jail again, which gives the account a new term and puts up a new
    // screen.
    for (const std::int64_t seconds : {0, -90}) {
        Jail(seconds);
        EXPECT_THAT(Countdown(), ElementsAre("0", "0", "0", "00")) << seconds;
        EXPECT_FALSE(IsOpen("RemoveJailedAccount.php")) << seconds;
        Host().Wait(400);
        ASSERT_TRUE(IsOpen("RemoveJailedAccount.php")) << seconds;
        EXPECT_EQ(Sent("RemoveJailedAccount.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
        EXPECT_TRUE(Shows("LoadingWindow"));

        // Still jailed: the screen stays at zero, and the countdown is not started again; the release is asked for
        // again later (below).
        Answer("RemoveJailedAccount.php", ReleaseReply(true, {{"goldFish", 51}}));
        EXPECT_FALSE(Shows("LoadingWindow"));
        // The stats of the reply count even though it keeps the player in jail.
        EXPECT_EQ(Stats().Currency().GoldFish(), 51U);
        // Five seconds fall short of the fifteen after which the screen asks again, so no request
        // may be open yet.
        Host().Wait(5000);
        EXPECT_FALSE(IsOpen("RemoveJailedAccount.php"));
        EXPECT_TRUE(ShowsScreen("JailScreen"));
        EXPECT_THAT(Countdown(), ElementsAre("0", "0", "0", "00"));
        EXPECT_TRUE(IsJailed());
    }
}

TEST_F(JailScreenTest, AReleaseThatFailsOrFindsThePlayerStillJailedIsAskedForAgainEveryFifteenSeconds)
{
    Jail(0);
    Host().Wait(1000);
    Answer("RemoveJailedAccount.php", ReleaseReply(true, {}));
    // The fifteen seconds run from the reply: nothing is asked after 14.5 of them, and the request
    // is out half a second later.
    Host().Wait(14'500);
    EXPECT_FALSE(IsOpen("RemoveJailedAccount.php"));
    Host().Wait(500);
    ASSERT_TRUE(IsOpen("RemoveJailedAccount.php"));
    EXPECT_TRUE(Shows("LoadingWindow"));
    // A refusal starts the same wait of fifteen seconds as a reply that keeps the player in jail.
    Refuse("RemoveJailedAccount.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("LeaveJail_Failed: ")));
    EXPECT_FALSE(Shows("LoadingWindow"));

    // A server that keeps failing is reported once for the whole run of failures, and again after a reply.
    for (int again = 0; again < 2; ++again) {
        Host().Wait(15'000);
        Refuse("RemoveJailedAccount.php");
        EXPECT_THAT(TakeReports(), IsEmpty()) << again;
    }
    Host().Wait(15'000);
    // This reply ends the run of failures although it does not free the player, so the next
    // refusal is reported again.
    Answer("RemoveJailedAccount.php", ReleaseReply(true, {}));
    Host().Wait(15'000);
    Refuse("RemoveJailedAccount.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("LeaveJail_Failed: ")));

    Host().Wait(15'000);
    Answer("RemoveJailedAccount.php", ReleaseReply(false, {}));
    EXPECT_FALSE(IsJailed());
}

TEST_F(JailScreenTest, TheBuyOutAsksForEnoughGoldfishAtTheClickAndConfirmsThePriceShownAtTheStart)
{
    // The price is 60 and the account holds 50. Once the goldfish are raised to 60, exactly
    // enough, the same button leads to the confirmation without the screen being opened anew.
    Jail(3600, 60);
    ClickOn("BuyBtnGoldfish");
    EXPECT_TRUE(Shows("\"Short of goldfish.\"")) << "50 of 60.";
    EXPECT_FALSE(Shows("confirmBtn"));
    ClickOn("closeBtn");

    // Bought in the shop below while the screen shows.
    ChangeStats({{"goldFish", 60}});
    ClickOn("BuyBtnGoldfish");
    EXPECT_TRUE(Shows("\"Pay 60 goldfish to walk free?\""));
    ClickOn("confirmBtn");
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_EQ(Sent("RemoveJailedAccountWithGoldfish.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
    Answer("RemoveJailedAccountWithGoldfish.php", ReleaseReply(true, {{"goldFish", 60}}));
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_TRUE(ShowsScreen("JailScreen")) << "The server still holds the player.";
    EXPECT_TRUE(IsJailed());

    // A failure is reported, and the button answers again.
    BuyOut();
    Refuse("RemoveJailedAccountWithGoldfish.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("LeaveJail_Failed: ")));
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_EQ(Stats().Currency().GoldFish(), 60U);
    BuyOut();
    EXPECT_TRUE(IsOpen("RemoveJailedAccountWithGoldfish.php"));

    // A reply without its jail row changes nothing, and ends as a failure.
    Answer("RemoveJailedAccountWithGoldfish.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 0}}) + "}");
    // This is the second failure in a row and it is reported too, unlike the repeated failures of
    // the free release. The goldfish stay at 60, not the 0 of the reply, so the jail row must be
    // checked before any stats are taken over.
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("LeaveJail_Failed: ")));
    EXPECT_EQ(Stats().Currency().GoldFish(), 60U);
    EXPECT_FALSE(Shows("LoadingWindow"));
}

/// A screen that the test goes to while a request is out.
struct Elsewhere : GameScreen
{
    // The screen needs something of its own to show; the test recognises it by its class name,
    // which ShowsScreen compares.
    Elsewhere() { AddChild(Clip::Create("GamePlayingBG")); }
};

TEST_F(JailScreenTest, LeavingWithTheReleaseOutIsHarmlessAndTheReplyStillCounts)
{
    Jail(0);
    // Brings the time to one second, when the request for release goes out, so that the screen can
    // be left while it is open.
    Host().Wait(400);
    ASSERT_TRUE(IsOpen("RemoveJailedAccount.php"));
    ScreenManager::Instance().changeScene(*New<Elsewhere>());
    Host().Wait(0);
    Answer("RemoveJailedAccount.php", ReleaseReply(false, {{"goldFish", 7}}));
    Host().Wait(2000);
    // The reply reaches the account although the jail screen that asked has gone: the goldfish
    // become 7 and the jail entry is cleared.
    EXPECT_EQ(Stats().Currency().GoldFish(), 7U);
    EXPECT_FALSE(IsJailed());
    EXPECT_TRUE(ShowsScreen("Elsewhere")) << "Nobody is taken from where they went.";

    Jail(0);
    Host().Wait(400);
    ScreenManager::Instance().changeScene(*New<Elsewhere>());
    Host().Wait(0);
    // A refusal that comes after the screen has gone must still be reported, once.
    Refuse("RemoveJailedAccount.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("LeaveJail_Failed: ")));
}

} // namespace

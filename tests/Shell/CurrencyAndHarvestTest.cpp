#include "tests/Support/CannedGameTest.h"
#include "tests/Support/StandInGameTest.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/CurrencyUI.h"
#include "game/UI/HarvestTimeUI.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Data/Numbers.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

/// The child made from that class.
const Sprite& Part(const Sprite& panel, std::string_view className)
{
    // Looks at direct children and takes the first match. A missing part throws with its class
    // name, so the test fails there and not on a null further on.
    for (const Ref<DisplayObject>& child : panel.Children())
        if (child->ClassName() == className)
            return Cast<Sprite>(*child);
    throw Error("No " + std::string(className) + " in the panel.");
}

const BosswickCurrency& Currency()
{
    // An account must have been loaded before this is called.
    return AccountManager::Instance().Account()->Stats().Currency();
}

/// The texts of the currency bar's three amounts.
std::vector<std::string> Amounts(const CurrencyUI& bar)
{
    std::vector<std::string> texts;
    // The order here is the order of the ElementsAre lists below: goldfish, cash, purrweed.
    for (const char* holder : {"AmountHolderGoldFish", "AmountHolderCash", "AmountHolderPurrweed"})
        texts.push_back(Part(bar, holder).Field("tf").Text());
    return texts;
}

/// What the harvest countdown shows: minutes, then seconds.
std::string Remainder(const HarvestTimeUI& panel)
{
    const Sprite& holder = Part(panel, "HarvestTimeHolder");
    // Adds no padding of its own, so the zero in "5:07" comes from the panel. Two empty fields
    // give ":", which tests read as no countdown begun.
    return holder.Field("MinutesTf").Text() + ":" + holder.Field("SecondsTf").Text();
}

/// The server's clock stands at noon on 7 May 2026 when each test begins.
struct HudCannedTest : CannedGameTest
{
    // Payment times in the tests are read against this: after Wait(3000) the clock stands at
    // 12:00:03.
    static constexpr std::string_view NOW = "2026-05-07 12:00:00";

    HudCannedTest()
    {
        // With the currency format "0" a counted amount has neither decimals nor separators, as in
        // "1235".
        LoadTexts({{"CurrencyFormat", "0"},
                   {"TimeFormatText", "0"},
                   {"MinutesText", "Min"},
                   {"SecondsText", "Sec"},
                   {"HarvestTimeText", "Next harvest"},
                   {"FinishHarvestConfirmText", "Harvest {0} purrweed now for {1} goldfish?"},
                   {"NotEnoughGoldfishText", "Short of goldfish."},
                   {"ConfirmText", "Confirm"}});
        // The month's length and the day of the month agree with the date in NOW.
        ServerTimeManager::Instance().SetServerTime(
            Json::Parse(R"([{"Date": ")" + std::string(NOW) + R"(", "days": 31, "today": 7}])"));
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        // Sounds() is compared with the names given here, not with the constants.
        AudioManager::Instance().addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
        AudioManager::Instance().addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
        // These tests have no screen, so windows open on the stage itself.
        WindowManager::Instance().SetContainer(TheStage());
    }

    template <class Panel>
    Ref<Panel> Show()
    {
        // The caller gets a reference of its own, so the panel can still be asked about after it
        // has left the stage.
        return TheStage().AddChild(New<Panel>());
    }

    /// A reply that carries the statistics block, with these fields in place of its own.
    static std::string StatsReply(const Record& changes) { return R"({"AccountStats": )" + StatsBlock(changes) + "}"; }

    static std::string Shown(std::string_view target)
    {
        return Cast<TextField>(*Platform::StageView().Find(target)).Text();
    }
};

using CurrencyTest = HudCannedTest;
using HarvestTest = HudCannedTest;

TEST_F(CurrencyTest, ShowsTheAmountsInFullAcrossTheTopUntilTheFirstChange)
{
    LoadAccount({{"goldFish", 50}, {"cash", 1234.5}, {"purrweed", 1000}});
    const auto bar = Show<CurrencyUI>();
    EXPECT_THAT(Amounts(*bar), ElementsAre("50", "1234.5", "1000"));

    // The anchors lie 160 apart, at 320, 480 and 640, and differ in kind: the right edge of the
    // first holder, the centre of the second and the X of the third.
    const double goldfishRight = Part(*bar, "AmountHolderGoldFish").Bounds().Right();
    const Rect cash = Part(*bar, "AmountHolderCash").Bounds();
    EXPECT_EQ(goldfishRight, 320);
    EXPECT_EQ(cash.x + cash.width / 2, 480);
    EXPECT_EQ(Part(*bar, "AmountHolderPurrweed").X(), 640);
    for (const Ref<DisplayObject>& holder : bar->Children())
        EXPECT_EQ(holder->Y(), 0);

    // The values are the same as before, yet the change starts a count, and its result is written
    // in the currency format. That is why 1234.5 turns into 1235.
    ChangeStats({{"goldFish", 50}, {"cash", 1234.5}, {"purrweed", 1000}});
    Host().Wait(1500);
    EXPECT_THAT(Amounts(*bar), ElementsAre("50", "1235", "1000")) << "To the nearest whole number, halves up.";
    bar->RemoveAll();
}

TEST_F(CurrencyTest, CountsEachAmountToItsNewValueEasedOut)
{
    LoadAccount({{"goldFish", 50}, {"cash", 100}, {"purrweed", 1000}});
    const auto bar = Show<CurrencyUI>();
    ChangeStats({{"goldFish", 1050}, {"cash", 100}, {"purrweed", 0}});
    Host().Wait(750);
    // The count lasts 1500 ms and slows down quadratically: at half the time it has covered 1 -
    // 0.5 * 0.5 = 0.75. Goldfish show 50 + 1000 * 0.75 = 800, purrweed 1000 - 750 = 250.
    EXPECT_THAT(Amounts(*bar), ElementsAre("800", "100", "250")) << "Three quarters of the way at half the time.";
    // The field follows the count while it runs, so that a new change can start from it.
    EXPECT_EQ(bar->oldGoldfish, 800);

    // The second count starts from what the first shows: 800 + 1250 * 3/4 is 1737.5, which shows as 1738.
    ChangeStats({{"goldFish", 2050}, {"cash", 100}, {"purrweed", 0}});
    Host().Wait(750);
    // Purrweed starts again from 250 and has a quarter left, 62.5, which shows as 63.
    EXPECT_THAT(Amounts(*bar), ElementsAre("1738", "100", "63"));
    Host().Wait(750);
    EXPECT_THAT(Amounts(*bar), ElementsAre("2050", "100", "0"));
    bar->RemoveAll();
}

TEST_F(CurrencyTest, AfterRemoveAllAChangeLeavesTheFieldsAsTheyAre)
{
    LoadAccount();
    const auto bar = Show<CurrencyUI>();
    // The fields are held here because RemoveAll empties the bar, after which Part would throw.
    std::vector<Ref<TextField>> fields;
    for (const char* holder : {"AmountHolderGoldFish", "AmountHolderCash", "AmountHolderPurrweed"})
        fields.emplace_back(&Part(*bar, holder).Field("tf"));
    ChangeStats({{"goldFish", 1050}});
    Host().Wait(750);
    bar->RemoveAll();
    EXPECT_EQ(bar->ChildCount(), 0U);

    ChangeStats({{"goldFish", 5000}});
    Host().Wait(1500);
    // 800 is three quarters of the way from 50 to 1050. A count still in flight would have reached
    // 1050, and one begun by the second change 5000.
    EXPECT_EQ(fields[0]->Text(), "800") << "The count in flight stopped too.";
    EXPECT_EQ(fields[1]->Text(), "2501");
}

TEST_F(HarvestTest, ShowsTheMinutesAndSecondsOfTheRemainderOnly)
{
    // The first case is two hours, five minutes and seven seconds away, and the hours are left
    // out. The others show that seconds take two digits and minutes as many as they need.
    const std::pair<std::string, std::string> cases[] = {
        {"2026-05-07 14:05:07", "5:07"},
        {"2026-05-07 12:09:03", "9:03"},
        {"2026-05-07 12:10:00", "10:00"},
    };
    for (const auto& [paymentTime, shown] : cases) {
        LoadAccount({{"paymentTime", paymentTime}});
        const auto panel = Show<HarvestTimeUI>();
        EXPECT_EQ(Remainder(*panel), shown) << paymentTime;
        // Ends this countdown before the next round makes another panel.
        panel->RemoveAll();
    }
    EXPECT_FALSE(IsOpen("UpdatePurrweedAndPayTime.php"));
}

TEST_F(HarvestTest, AsksForThePayoutASecondAfterTheRemainderReachesZero)
{
    LoadAccount({{"paymentTime", "2026-05-07 12:00:03"}, {"purrweed", 1000}});
    const auto panel = Show<HarvestTimeUI>();
    EXPECT_EQ(Remainder(*panel), "0:03");
    Host().Wait(3000);
    EXPECT_EQ(Remainder(*panel), "0:00");
    // Zero is shown for a full second first; the request belongs to the tick after it.
    EXPECT_FALSE(IsOpen("UpdatePurrweedAndPayTime.php"));

    Host().Wait(1000);
    EXPECT_EQ(Sent("UpdatePurrweedAndPayTime.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
    Host().Wait(5000);
    EXPECT_EQ(Remainder(*panel), "0:00") << "It waits for the reply.";

    // The clock has reached 12:00:09 by now, 3 + 1 + 5 seconds after noon, so this payment time is
    // exactly three minutes away.
    Answer("UpdatePurrweedAndPayTime.php", StatsReply({{"paymentTime", "2026-05-07 12:03:09"}, {"purrweed", 1400}}));
    EXPECT_EQ(Currency().Purrweed(), 1400U);
    EXPECT_EQ(Remainder(*panel), "3:00") << "Counting again, from 12:00:09.";
    Host().Wait(1000);
    EXPECT_EQ(Remainder(*panel), "2:59");
    panel->RemoveAll();
}

TEST_F(HarvestTest, AsksAtOnceWhenThePaymentTimeHasComeAndASecondAfterAReplySaysSo)
{
    LoadAccount({{"paymentTime", NOW}});
    const auto panel = Show<HarvestTimeUI>();
    // A payment time equal to the present counts as due, so the request goes out without a tick.
    EXPECT_TRUE(IsOpen("UpdatePurrweedAndPayTime.php"));
    EXPECT_EQ(Remainder(*panel), ":") << "Nothing is written before a countdown runs.";

    // This time is an hour past. The remainder is held at zero, and the one-second pause keeps a
    // server that does not pay from being asked in a tight loop.
    Answer("UpdatePurrweedAndPayTime.php", StatsReply({{"paymentTime", "2026-05-07 11:00:00"}}));
    EXPECT_FALSE(IsOpen("UpdatePurrweedAndPayTime.php")) << "A server that has not paid is not asked again at once.";
    EXPECT_EQ(Remainder(*panel), "0:00");
    Host().Wait(1000);
    EXPECT_TRUE(IsOpen("UpdatePurrweedAndPayTime.php"));

    // One second has been waited, so 12:02:01 is two minutes away.
    Answer("UpdatePurrweedAndPayTime.php", StatsReply({{"paymentTime", "2026-05-07 12:02:01"}}));
    EXPECT_EQ(Remainder(*panel), "2:00");
    panel->RemoveAll();
}

TEST_F(HarvestTest, AFailedPayoutChangesShowsAndReportsNothing)
{
    // Covers both ways to fail: a reply without statistics and a request that is refused. After
    // either, the panel does not ask again by itself, which the five seconds show.
    for (const bool isRefused : {false, true}) {
        LoadAccount({{"paymentTime", NOW}, {"purrweed", 1000}});
        const auto panel = Show<HarvestTimeUI>();
        if (isRefused)
            Refuse("UpdatePurrweedAndPayTime.php");
        else
            Answer("UpdatePurrweedAndPayTime.php", R"({"Account": []})");
        Host().Wait(5000);
        EXPECT_FALSE(IsOpen("UpdatePurrweedAndPayTime.php")) << isRefused;
        EXPECT_EQ(Currency().Purrweed(), 1000U);
        EXPECT_EQ(Remainder(*panel), ":");
        EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
        EXPECT_THAT(TakeReports(), IsEmpty());
        panel->RemoveAll();
    }
}

TEST_F(HarvestTest, FinishingNowCostsFiveHundredGoldfish)
{
    // Three tools of 40 each give the 120 purrweed named in the offer.
    FarmManager::Instance().AddFarmTool(
        Json::Parse(R"({"id": 1, "name_id": "TrowelText", "production_amount": 40, "owned": 3})"));
    // The two amounts stand on either side of the price: 500 is just enough, 499 brings the notice
    // instead.
    const std::pair<int, std::string> cases[] = {
        {500, "Harvest 120 purrweed now for 500 goldfish?"},
        {499, "Short of goldfish."},
    };
    for (const auto& [goldfish, offer] : cases) {
        LoadAccount({{"goldFish", goldfish}});
        const auto panel = Show<HarvestTimeUI>();
        ClickOn("PlusButton");
        Host().Wait(500);
        EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U) << goldfish;
        EXPECT_TRUE(Shows("\"" + offer + "\"")) << goldfish;
        // The click is heard only when the offer can be paid.
        EXPECT_EQ(Sounds(), goldfish >= 500 ? "ButtonClick" : "") << goldfish;
        ClickOn("closeBtn");
        panel->RemoveAll();
    }
}

TEST_F(HarvestTest, ConfirmingStopsTheCountdownAndSendsTheFinish)
{
    LoadAccount({{"goldFish", 800}, {"paymentTime", "2026-05-07 12:05:00"}});
    const auto panel = Show<HarvestTimeUI>();
    // Two seconds bring the display from 5:00 to 4:58, and the half second for the window is too
    // short for another tick.
    Host().Wait(2000);
    ClickOn("PlusButton");
    Host().Wait(500);
    ClickOn("confirmBtn");
    EXPECT_EQ(Sent("FinishPurrweedHarvest.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
    // A countdown still running would show 4:55 after these three seconds.
    Host().Wait(3000);
    EXPECT_EQ(Remainder(*panel), "4:58") << "Stopped where it was.";

    Answer("FinishPurrweedHarvest.php", StatsReply({{"goldFish", 300}, {"paymentTime", "2026-05-07 12:03:06"}}));
    EXPECT_EQ(Currency().GoldFish(), 300U);
    // The clock stands at 2 + 0.5 + 3 seconds past noon, so 180.5 seconds remain and the half is
    // cut off.
    EXPECT_EQ(Remainder(*panel), "3:00") << "From 12:00:05.5, in whole seconds.";
    EXPECT_FALSE(IsOpen("UpdatePurrweedAndPayTime.php"));
    panel->RemoveAll();
}

TEST_F(HarvestTest, TheFinishIsSentWhileThePayoutIsPending)
{
    LoadAccount({{"goldFish", 800}, {"paymentTime", NOW}});
    const auto panel = Show<HarvestTimeUI>();
    // Making the panel has already sent the payout request, since the payment time is NOW. The
    // finish is therefore the later of the two.
    ClickOn("PlusButton");
    Host().Wait(500);
    ClickOn("confirmBtn");
    EXPECT_TRUE(IsOpen("UpdatePurrweedAndPayTime.php"));
    EXPECT_TRUE(IsOpen("FinishPurrweedHarvest.php"));

    // The reply to the earlier request comes last, and tells of a state older than the one shown: it is passed over.
    Answer("FinishPurrweedHarvest.php", StatsReply({{"goldFish", 300}, {"paymentTime", "2026-05-07 12:03:00"}}));
    // Replies count by the order of their requests, not of their arrival. Taking this one would
    // put the goldfish back to 800 and the countdown to 0:59.
    Answer("UpdatePurrweedAndPayTime.php", StatsReply({{"goldFish", 800}, {"paymentTime", "2026-05-07 12:01:00"}}));
    EXPECT_EQ(Currency().GoldFish(), 300U);
    // Half a second has passed, so 179.5 seconds remain, shown as 2:59.
    EXPECT_EQ(Remainder(*panel), "2:59");
    panel->RemoveAll();
}

TEST_F(HarvestTest, AReplyAfterRemoveAllChangesTheStatisticsButCountsNoMore)
{
    LoadAccount({{"paymentTime", NOW}});
    const auto panel = Show<HarvestTimeUI>();
    // The payout request is still open here. Removing the panel does not withdraw it, and its
    // reply must still reach the account.
    panel->RemoveAll();
    panel->RemoveFromParent();

    // A panel that still counted would ask again a second later for this time.
    Answer("UpdatePurrweedAndPayTime.php", StatsReply({{"purrweed", 1777}, {"paymentTime", NOW}}));
    EXPECT_EQ(Currency().Purrweed(), 1777U);
    EXPECT_FALSE(IsOpen("UpdatePurrweedAndPayTime.php"));
    Host().Wait(10000);
    EXPECT_FALSE(IsOpen("UpdatePurrweedAndPayTime.php"));
}

/// Against the stand-in, whose harvest is due three minutes after the account is made. Its clock stands still in
/// tests, so that it never finds the harvest due.
using HarvestWithStandInTest = StandInGameTest;

TEST_F(HarvestWithStandInTest, CountsToThePayoutAndAsksOnceASecondWhileTheServerDoesNotPay)
{
    // This fixture does not share the constructor above, so the container for windows is set here.
    WindowManager::Instance().SetContainer(TheStage());
    const auto bar = TheStage().AddChild(New<CurrencyUI>());
    const auto panel = TheStage().AddChild(New<HarvestTimeUI>());
    EXPECT_THAT(Amounts(*bar), ElementsAre("300", "250", "20"));
    EXPECT_EQ(Remainder(*panel), "3:00");

    ClickOn("PlusButton");
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U) << "A notice: 300 goldfish do not pay for it.";
    ClickOn("closeBtn");

    // Three minutes in milliseconds, the whole way to the payment time. As with canned replies, no
    // request goes out at zero itself.
    Host().Wait(180'000);
    EXPECT_EQ(Remainder(*panel), "0:00");
    EXPECT_THAT(TakePaths(), IsEmpty());
    Host().Wait(1000);
    EXPECT_THAT(TakePaths(), ElementsAre("GET /php/PurrweedBosswick/UpdatePurrweedAndPayTime.php"));
    // Each reply leaves the harvest due, so the panel asks again a second later: three seconds,
    // three requests. The path checked before is not counted again.
    Host().Wait(3000);
    EXPECT_EQ(TakePaths().size(), 3U);
    EXPECT_EQ(Remainder(*panel), "0:00");
    // Four unpaid replies must leave the amounts as they were.
    EXPECT_THAT(Amounts(*bar), ElementsAre("300", "250", "20"));
    bar->RemoveAll();
    panel->RemoveAll();
}

} // namespace

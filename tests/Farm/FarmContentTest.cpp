/*
 * Plays the farm screen against scripted server replies, from the tools set up to the cards,
 * sounds and requests that follow. A test sets the tools, opens the farm, clicks, checks what was
 * sent, and then answers or refuses that request by its script name. The tools and the account
 * live in shared managers that replies update, so a test can check the model apart from the
 * screen. The clock is scripted too: the farm opens half a second past noon, and countdowns move
 * only when the host waits.
 */
#include "FarmFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/FarmManager.h"
#include "platform/Display/StageView.h"
#include "platform/Render/Filter.h"

#include <algorithm>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view COOLDOWN = "UpdateFarmToolsCooldowns.php";

struct FarmContentTest : FarmFixture
{
    /// A reply of a purchase: the whole list, and the statistics with those changes.
    static std::string PurchaseReply(const std::vector<Record>& tools, const Record& stats)
    {
        // A purchase answers with the full tool list and the account's statistics, and both are
        // applied together. A cooldown reply, built below, holds the tools alone.
        return R"({"FarmTools": )" + ToolsBlock(tools) + R"(, "AccountStats": )" + StatsBlock(stats) +
               R"(, "DailyRewards": []})";
    }
    static std::string ToolsReply(const std::vector<Record>& tools)
    {
        return R"({"FarmTools": )" + ToolsBlock(tools) + "}";
    }

    static bool Glows(const DisplayObject& object)
    {
        // The hover effect is a filter on the card, so one Glow among the filters is enough.
        const auto& filters = object.Filters();
        return std::any_of(filters.begin(), filters.end(),
                           [](const Filter& filter) { return std::holds_alternative<Glow>(filter); });
    }
    static double Cash() { return AccountManager::Instance().Account()->Stats().Currency().Cash(); }
};

TEST_F(FarmContentTest, OneToolIsBoughtAClickAndTheCardsAndTheProductionFollowTheReply)
{
    // Tool 2 is listed first although its card comes second, so the card order must come from the
    // ids and not from the reply.
    SetTools({ToolRow(2), ToolRow(1, {{"owned", 3}})});
    OpenFarm();
    EXPECT_THAT(Cards(), ElementsAre("1", "2"));
    EXPECT_EQ(FarmManager::Instance().FarmTools().front()->ID(), 2U) << "The live list is left largest id first.";
    // A tool yields ten times its id for each one owned, so three of tool 1 give 30, and the
    // fourth bought below makes it 40.
    EXPECT_TRUE(Shows("\"Purrweed each harvest: 30\""));
    EXPECT_TRUE(Shows("\"Owned: 3\""));

    Buy(1);
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Sent("UpdateFarmTools.php"), (Record{{"id", "100001"}, {"farmToolId", "1"}, {"token", "tok"}}));
    // The order of the fields is checked separately from their values.
    EXPECT_EQ(SentInOrder("UpdateFarmTools.php"), "id farmToolId token");
    Answer("UpdateFarmTools.php",
           PurchaseReply({ToolRow(1, {{"owned", 4}, {"coolDown", "2026-05-07 12:00:30"}}), ToolRow(2)},
                         {{"cash", 2460.5}}));
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(Shows("\"Purrweed each harvest: 40\""));
    EXPECT_EQ(Cash(), 2460.5);
    // From 12:00:00.5 to 12:00:30 is 29.5 seconds, and the part second is dropped.
    EXPECT_THAT(Countdown(1), ElementsAre("0", "0", "0", "29"));
    EXPECT_EQ(Overlay(2), nullptr);
}

TEST_F(FarmContentTest, ACountdownShowsItsPartsAndAsksTheServerATickAfterZero)
{
    // The screen opens at half a second past noon.
    SetTools({ToolRow(1, {{"coolDown", "2026-05-08 13:01:02"}}), ToolRow(2, {{"coolDown", "2026-05-07 12:00:11"}}),
              ToolRow(3, {{"coolDown", "2026-05-07 12:00:01"}}), ToolRow(4, {{"coolDown", "2026-05-07 11:00:00"}}),
              ToolRow(5, {{"owned", 1}})});
    OpenFarm();
    // The date is 1 day, 1 hour, 1 minute and 1.5 seconds away. Only the seconds are padded to two
    // digits.
    EXPECT_THAT(Countdown(1), ElementsAre("1", "1", "1", "01"));
    EXPECT_THAT(Countdown(2), ElementsAre("0", "0", "0", "10"));
    EXPECT_THAT(Countdown(3), ElementsAre("0", "0", "0", "00"));
    EXPECT_EQ(Overlay(4), nullptr) << "A date already past lays nothing over the card.";
    EXPECT_TRUE(Shows("\"Purrweed each harvest: 50\""));

    // Tool 3 had half a second left and already showed 00. This tick takes it below zero, and only
    // then is the server asked.
    Host().Wait(1000);
    EXPECT_EQ(Sent(COOLDOWN), (Record{{"id", "100001"}, {"farmToolId", "3"}, {"token", "tok"}}));
    EXPECT_EQ(SentInOrder(COOLDOWN), "id farmToolId token");
    EXPECT_THAT(Countdown(3), ElementsAre("0", "0", "0", "00")) << "It stands at zero until the reply.";
    EXPECT_THAT(Countdown(2), ElementsAre("0", "0", "0", "09"));

    // The reply frees the card, and leaves the production line as it was.
    Answer(COOLDOWN, ToolsReply({ToolRow(1, {{"coolDown", "2026-05-08 13:01:02"}}),
                                 ToolRow(2, {{"coolDown", "2026-05-07 12:00:11"}}), ToolRow(3),
                                 ToolRow(4, {{"coolDown", "2026-05-07 11:00:00"}}), ToolRow(5, {{"owned", 9}})}));
    EXPECT_FALSE(IsOpen(COOLDOWN));
    EXPECT_EQ(Overlay(3), nullptr);
    EXPECT_THAT(Countdown(2), ElementsAre("0", "0", "0", "09"));
    // The reply gave tool 5 nine owned, which would make 450, yet the line keeps its 50: a
    // cooldown reply does not redraw it.
    EXPECT_TRUE(Shows("\"Purrweed each harvest: 50\""));

    // Ten and a half seconds reach zero after ten ticks, and ask at the eleventh.
    Host().Wait(9000);
    EXPECT_THAT(Countdown(2), ElementsAre("0", "0", "0", "00"));
    EXPECT_FALSE(IsOpen(COOLDOWN));
    Host().Wait(1000);
    EXPECT_EQ(Sent(COOLDOWN)["farmToolId"], "2");
    // Leaves only tool 2, now free, and tool 4, whose date is past, so no countdown is left to ask
    // anything.
    Answer(COOLDOWN, ToolsReply({ToolRow(2), ToolRow(4, {{"coolDown", "2026-05-07 11:00:00"}})}));
    Host().Wait(5000);
    EXPECT_FALSE(IsOpen(COOLDOWN)) << "The tool whose date had passed is never asked about.";
}

TEST_F(FarmContentTest, AFailedCooldownRequestIsReportedAndTheOverlayStaysAtZero)
{
    SetTools({ToolRow(1, {{"coolDown", "2026-05-07 12:00:01"}})});
    OpenFarm();
    Host().Wait(1000);
    Refuse(COOLDOWN);
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    // The cooldown's report carries its own prefix, which a refused purchase does not.
    EXPECT_TRUE(reports[0].starts_with("FarmToolCooldowns_Failed: error occured with ")) << reports[0];
    EXPECT_THAT(Countdown(1), ElementsAre("0", "0", "0", "00"));
    // Three more ticks at zero must not repeat the request.
    Host().Wait(3000);
    EXPECT_FALSE(IsOpen(COOLDOWN));
}

TEST_F(FarmContentTest, ALockedToolShowsItsLevelNeitherGlowsNorSells)
{
    SetTools({ToolRow(1), ToolRow(2, {{"lvlUnlocked", 13}})});
    OpenFarm();
    EXPECT_TRUE(Shows("\"Level 13\""));
    // An open tool shows no level at all, not even its own.
    EXPECT_FALSE(Shows("\"Level 1\""));

    // The pointer works in stage coordinates, so the card's bounds are taken there; 20 in from the
    // corner lies within the card.
    const Rect open = Card(1).BoundsIn(TheStage());
    Host().Hover({open.x + 20, open.y + 20});
    EXPECT_TRUE(Glows(Card(1)));
    const Rect locked = Card(2).BoundsIn(TheStage());
    Host().Hover({locked.x + 20, locked.y + 20});
    // Moving on to the locked card must also take the glow off the first one.
    EXPECT_FALSE(Glows(Card(1)));
    EXPECT_FALSE(Glows(Card(2)));

    // Where its buy button lies.
    Host().Click({locked.x + locked.width - 30, locked.y + locked.height - 20});
    // Neither a click sound nor a request: the locked card has nothing there that answers.
    EXPECT_EQ(Sounds(), "");
    EXPECT_FALSE(IsOpen("UpdateFarmTools.php"));
}

TEST_F(FarmContentTest, ShortCashOrGoldfishShowANoticeAndSendNothing)
{
    // Both prices are just out of reach: 2501 against 2500.5 cash, and 51 against 50 goldfish. The
    // next test pays exactly 50 and succeeds.
    SetTools({ToolRow(1, {{"cost", 2501}}), ToolRow(2, {{"cooldown_cost", 51}, {"coolDown", "2026-05-07 13:00:00"}})});
    OpenFarm();
    Buy(1);
    EXPECT_TRUE(Shows("\"Short of cash.\""));
    // Each notice is closed before the next click, which also puts its closing sound into the
    // order checked below.
    ClickOn("closeBtn");
    ClickTool("finishBtn", 2);
    EXPECT_TRUE(Shows("\"Short of goldfish.\""));
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "ButtonClick CloseButtonClick ButtonClick CloseButtonClick");
    EXPECT_FALSE(IsOpen("UpdateFarmTools.php"));
    EXPECT_FALSE(IsOpen("UpdateCooldownWithGoldfish.php"));
}

TEST_F(FarmContentTest, ACooldownIsFinishedForGoldfishOnceConfirmed)
{
    SetTools({ToolRow(1, {{"cooldown_cost", 50}, {"coolDown", "2026-05-07 13:00:00"}})});
    OpenFarm();
    // The finish button covers the card's buy button to its far end.
    const Rect card = Card(1).BoundsIn(TheStage());
    // Clicks near the far corner by position, not by name, to show that the finish button lies on
    // top there and takes the click.
    Host().Click({card.Right() - 15, card.Bottom() - 15});
    EXPECT_TRUE(Shows("\"Rush the next Trowel for 50 goldfish?\""));
    ClickOn("closeBtn");
    EXPECT_FALSE(IsOpen("UpdateCooldownWithGoldfish.php")) << "Closing the question sends nothing.";

    ClickTool("finishBtn", 1);
    ClickOn("confirmBtn");
    EXPECT_TRUE(IsLoading());
    // This script names its field farmTool_Id, while the other two that send a tool's id use
    // farmToolId.
    EXPECT_EQ(Sent("UpdateCooldownWithGoldfish.php"),
              (Record{{"id", "100001"}, {"farmTool_Id", "1"}, {"token", "tok"}}));
    Answer("UpdateCooldownWithGoldfish.php", PurchaseReply({ToolRow(1)}, {{"goldFish", 0}}));
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Overlay(1), nullptr);
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 0U);
}

TEST_F(FarmContentTest, BuyAllActsOnlyWhenSomeToolCanBeBought)
{
    // Cooling down, even past its date; locked; too dear.
    SetTools({ToolRow(1, {{"coolDown", "2026-05-07 11:00:00"}}), ToolRow(2, {{"lvlUnlocked", 13}}),
              ToolRow(3, {{"cost", 2501}})});
    OpenFarm();
    ClickOn("\"Buy all\"");
    EXPECT_EQ(Sounds(), "");
    EXPECT_FALSE(IsLoading());
    EXPECT_FALSE(IsOpen("UpdateAllFarmTools.php"));

    // The tool whose date has passed still sells on its own button.
    Buy(1);
    EXPECT_TRUE(IsOpen("UpdateFarmTools.php"));
    // Tool 1 comes back without a date and tool 3 at its usual price, so there is now something to
    // buy.
    Answer("UpdateFarmTools.php", PurchaseReply({ToolRow(1), ToolRow(2, {{"lvlUnlocked", 13}}), ToolRow(3)}, {}));
    // Read only to empty the list, so that the next check hears the new click alone.
    Sounds();
    ClickOn("\"Buy all\"");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Sent("UpdateAllFarmTools.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
}

TEST_F(FarmContentTest, APurchaseOnThePageShownRebuildsOnThatPage)
{
    std::vector<Record> tools;
    // A page holds eight cards, so nine tools make a second page with one card.
    for (int id = 1; id <= 9; ++id)
        tools.push_back(ToolRow(id));
    SetTools(tools);
    OpenFarm();
    EXPECT_EQ(Shown("maxPageTF"), "2");
    ClickOn("nextPage");
    EXPECT_EQ(Sounds(), "PagingBtnClick");
    EXPECT_THAT(Cards(), ElementsAre("9"));

    Buy(9);
    // Index 8 is tool 9, the one on the page shown. A rebuild that went back to page 1 would show
    // eight other cards.
    tools[8] = ToolRow(9, {{"owned", 1}});
    Answer("UpdateFarmTools.php", PurchaseReply(tools, {}));
    EXPECT_THAT(Cards(), ElementsAre("9"));
    EXPECT_EQ(Shown("currPageTF"), "2");
    EXPECT_TRUE(Shows("\"Owned: 1\""));
    ClickOn("prevPage");
    EXPECT_EQ(Cards().size(), 8U);
}

TEST_F(FarmContentTest, AFailedPurchaseReportsTheBareErrorAndLeavesTheFarmAsItWas)
{
    SetTools({ToolRow(1, {{"owned", 2}})});
    OpenFarm();
    Buy(1);
    Refuse("UpdateFarmTools.php");
    EXPECT_FALSE(IsLoading());
    std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("error occured with ")) << reports[0];
    EXPECT_TRUE(Shows("\"Owned: 2\""));

    // A reply without the list, or with a block that cannot be read, is refused whole: the tools and the cash stay.
    const std::string tools = R"({"FarmTools": )" + ToolsBlock({ToolRow(1, {{"owned", 3}})});
    // In turn: no tool list, daily rewards that are an object and not a list, and a cash value
    // that is no number. The last two hold a readable tool list, which must still not be applied.
    for (const std::string& reply :
         {R"({"AccountStats": )" + StatsBlock({{"cash", 0}}) + "}",
          tools + R"(, "DailyRewards": {}, "AccountStats": )" + StatsBlock({{"cash", 0}}) + "}",
          tools + R"(, "AccountStats": [{"cash": "none"}]})"}) {
        Buy(1);
        Answer("UpdateFarmTools.php", reply);
        EXPECT_FALSE(IsLoading()) << reply;
        reports = TakeReports();
        ASSERT_EQ(reports.size(), 1U) << reply;
        EXPECT_TRUE(reports[0].starts_with("WebRequestJsonResponse ERROR: ")) << reports[0];
        ASSERT_EQ(FarmManager::Instance().FarmTools().size(), 1U) << reply;
        // The refused lists said 3 owned, and two of the replies set the cash to 0. Seeing 2 and
        // 2500.5 shows that nothing was applied before the whole reply had been read.
        EXPECT_EQ(FarmManager::Instance().FarmTools()[0]->AmountOwned(), 2U) << reply;
        EXPECT_EQ(Cash(), 2500.5) << reply;
        EXPECT_TRUE(Shows("\"Owned: 2\"")) << reply;
    }
    Buy(1);
    EXPECT_TRUE(IsOpen("UpdateFarmTools.php")) << "The button still answers.";
}

TEST_F(FarmContentTest, RepliesAfterTheFarmHasGoneChangeOnlyTheModel)
{
    SetTools({ToolRow(1, {{"coolDown", "2026-05-07 12:00:01"}}), ToolRow(2)});
    OpenFarm();
    Buy(2);
    // One tick takes tool 1 below zero and sends its question, so a purchase and a cooldown are
    // both unanswered when the farm is left.
    Host().Wait(1000);
    ASSERT_TRUE(IsOpen(COOLDOWN));
    LeaveFarm();
    // Leaving takes the loading sign away although the purchase is still open.
    EXPECT_FALSE(IsLoading());

    Answer("UpdateFarmTools.php", PurchaseReply({ToolRow(1), ToolRow(2, {{"owned", 1}})}, {{"cash", 2420.5}}));
    EXPECT_EQ(Cash(), 2420.5);
    // One of tool 2 yields 20, so the model took the reply with no screen there.
    EXPECT_EQ(FarmManager::Instance().TotalProductionAmount(), 20U);
    // The new date is 1.5 seconds ahead, well within the wait below, so a countdown still running
    // would have asked by then.
    Answer(COOLDOWN, ToolsReply({ToolRow(1, {{"coolDown", "2026-05-07 12:00:03"}}), ToolRow(2, {{"owned", 1}})}));
    EXPECT_TRUE(FarmManager::Instance().FarmTools().front()->CoolDownTime().has_value());
    Host().Wait(5000);
    EXPECT_FALSE(IsOpen(COOLDOWN)) << "No countdown runs for a farm that has gone.";
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(FarmContentTest, ARichFarmKeepsLongNamesAndNineDigitAmountsInsideItsCards)
{
    LoadAccount({{"level", 40}, {"cash", 987654321}, {"goldFish", 123456789}, {"purrweed", 555555555}});
    std::vector<Record> tools;
    // Sixteen tools fill two pages. The special cases below are tools 1, 2, 6 and 8, so all of
    // them fall on the first page, the one shown.
    for (int id = 1; id <= 16; ++id)
        tools.push_back(ToolRow(id, {{"owned", 999999999 - id}, {"production_amount", 123456789}}));
    tools[0].Set("name_id", "LongNameText");
    tools[0].Set("cost", 987654321);
    tools[1].Set("coolDown", "2026-05-09 15:42:07");
    tools[1].Set("cooldown_cost", 999999999);
    tools[5].Set("coolDown", "2026-05-07 12:03:20");
    // One level above the account's 40, so this card is drawn locked.
    tools[7].Set("lvlUnlocked", 41);
    SetTools(tools);
    OpenFarm();
    Shot("farm-rich-player");

    for (const std::string& id : Cards()) {
        const Sprite& card = Card(std::stoi(id));
        const Rect frame = card.OwnBounds();
        // The union with a part equals the frame only if the part lies wholly inside it; one that
        // sticks out on any side makes the union larger.
        for (const Ref<DisplayObject>& part : card.Children())
            EXPECT_EQ(frame.Union(part->Bounds()), frame) << "On card " << id << ": " << part->ClassName();
    }
    // From 12:00:00.5 on the 7th to 15:42:07 on the 9th is 2 days, 3 hours, 42 minutes and 6.5
    // seconds.
    EXPECT_THAT(Countdown(2), ElementsAre("2", "3", "42", "06"));
}

} // namespace

/*
 * Checks the world map on canned replies, from the pins and their tooltips to the sale and what
 * its reply changes. Confirming the quantity rolls against the buyer's risk; a sale then sends
 * "SellPurrweed.php", which each test answers or refuses by hand. The results window counts the
 * crop down first, and only then does the account change. Sounds and reports pile up until they
 * are taken, so tests take them to start the next step from nothing.
 */
#include "WorldMapFixture.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Content/SellPurrweedContent.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/SellPurrweedPopUpWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

// The helpers search the stage anew at each call, so they stay right after ShowMap has replaced
// the map. All but Tooltip and Purrweed need the looked-up object to exist.
struct WorldMapTest : WorldMapFixture
{
    static SellPurrweedContent& Panel() { return Cast<SellPurrweedContent>(*Find("SellPurrweedContent")); }
    static Sprite& Map() { return Cast<Sprite>(*FindIn(Panel(), "WorldMap")); }
    static DisplayObject& Pin(std::string_view name) { return Map().Child<DisplayObject>(name); }
    static std::size_t Locks() { return CountIn(Map(), "Lock"); }
    // Null while no tooltip is shown, which the tests use to check that it is gone.
    static SellPurrweedPopUpWindow* Tooltip()
    {
        return dynamic_cast<SellPurrweedPopUpWindow*>(FindIn(Panel(), "SellPurrweedPopUpWindow"));
    }
    static std::uint32_t Purrweed() { return AccountManager::Instance().Account()->Stats().Currency().Purrweed(); }

    // The short wait gives the game time to react to the pointer.
    void HoverOn(std::string_view pin)
    {
        Host().Hover(Platform::StageView().Aim(pin));
        Host().Wait(20);
    }
    // The tests rely on this point having no buyer's pin under it.
    void HoverOff()
    {
        Host().Hover({950, 630});
        Host().Wait(20);
    }
};

TEST_F(WorldMapTest, OnlyAnUnlockedBuyersPinTakesClicksAndAPinOfNoBuyerGetsNothing)
{
    ShowMap();
    EXPECT_EQ(Locks(), 1U) << "Only buyer 2 is above level 1; pins 6 to 34 name no buyer and get no lock.";
    // One lock exists, so the search by name can only find that of buyer 2.
    const Rect lock = Cast<DisplayObject>(*FindIn(Map(), "Lock")).Bounds();
    EXPECT_EQ(lock, Pin("pin2").Bounds()) << "The lock lies over its pin.";

    ClickOn("pin1");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_THAT(OpenWindows(), ElementsAre("QuantityWindow"));
    EXPECT_EQ(Shown("qtyInputTf"), "40") << "The whole crop is offered.";
    ClickOn("closeBtn");
    // Drops the sound of the close button, or the first silent pin below would seem to have made
    // it.
    Sounds();

    // One pin is locked and the other has no buyer; neither may make a sound or open a window.
    for (const char* pin : {"pin2", "pin6"}) {
        ClickOn(pin);
        EXPECT_EQ(Sounds(), "") << pin;
        EXPECT_THAT(OpenWindows(), IsEmpty()) << pin;
    }
    HoverOn("pin2");
    ASSERT_NE(Tooltip(), nullptr) << "A locked buyer still shows what it pays.";
    HoverOff();
    HoverOn("pin6");
    EXPECT_EQ(Tooltip(), nullptr);
}

TEST_F(WorldMapTest, HoverShowsTheBuyersTooltipAboveItsPinUntilHoverEnds)
{
    ShowMap();
    HoverOn("pin3");
    const SellPurrweedPopUpWindow* tooltip = Tooltip();
    ASSERT_NE(tooltip, nullptr);
    const DisplayObject& pin = Pin("pin3");
    // For a pin at x 300 and 20 wide, and a tooltip 200 wide, this gives 300 + 40 - 100 - 15 =
    // 225.
    EXPECT_DOUBLE_EQ(tooltip->X(), pin.X() + 2 * pin.Width() - tooltip->Width() / 2 - 15);
    // The tooltip's lower edge reaches 10 below the pin's top, so the two overlap a little.
    EXPECT_DOUBLE_EQ(tooltip->Y(), pin.Y() - tooltip->Height() + 10);
    EXPECT_EQ(Shown("tf"), "Raccoon Joe");
    for (const char* line : {"\"Tiny risk\"", "\"EXP: 1-2\"", "\"Cash: 3-5\""})
        EXPECT_TRUE(Shows(line)) << line;

    HoverOff();
    EXPECT_EQ(Tooltip(), nullptr);
    // Goes straight from pin to pin, without HoverOff, so the first tooltip has to make way by
    // itself.
    HoverOn("pin1");
    HoverOn("pin3");
    EXPECT_EQ(CountIn(Panel(), "SellPurrweedPopUpWindow"), 1U) << "One tooltip at a time, and hover comes back.";
    ClickOn("pin3");
    EXPECT_THAT(OpenWindows(), ElementsAre("QuantityWindow")) << "The tooltip lets the click through.";
}

TEST_F(WorldMapTest, WithoutCropAClickSaysSoAndAsksNothing)
{
    // Replaces the fixture's account, which has a crop of 40.
    LoadAccount({{"level", 1}, {"purrweed", 0}});
    ShowMap();
    ClickOn("pin1");
    EXPECT_THAT(OpenWindows(), ElementsAre("NoticeWindow"));
    EXPECT_EQ(Shown("tf"), Text(Strings::NO_PURRWEED_TEXT).Text());
}

// The cops come when the roll is not above the percent: 40 against 40 meets them, 41 against 40
// sells. The roll is set before Sell, whose confirmation uses it.
TEST_F(WorldMapTest, TheRollAgainstTheBuyersRiskMeetsTheCopsOrSells)
{
    const struct
    {
        const char* pin;
        int roll;
        const char* outcome;
    } cases[] = {
        {"pin1", 1, "sale"},    // A risk of 0 never meets the cops, even on the lowest roll.
        {"pin5", 100, "cops"},  // A risk of 100 always does.
        {"pin3", 40, "cops"},   // A roll equal to the percent meets them.
        {"pin3", 41, "sale"},   // One above it does not.
        {"pin4", 1, "nothing"}, // A hit on a risk that no cop carries ends the sale there.
    };
    for (const auto& [pin, roll, outcome] : cases) {
        SCOPED_TRACE(std::string(pin) + " rolls " + std::to_string(roll));
        // Each case gets a new map, so a window left by the case before cannot be mistaken for its
        // own.
        ShowMap();
        NextRoll(roll);
        Sell(pin);
        // The request still waits for its answer, which is how a sale shows before any reply.
        const bool sells = IsOpen("SellPurrweed.php");
        EXPECT_EQ(sells, std::string(outcome) == "sale");
        if (std::string(outcome) == "cops") {
            EXPECT_THAT(OpenWindows(), ElementsAre("CopRiskWindow"));
            // Of the two cops with the buyer's risk, the later in the list comes.
            EXPECT_TRUE(Shows("\"Chief Ironpaw\""));
        } else if (sells)
            EXPECT_THAT(OpenWindows(), ElementsAre("LoadingWindow"));
        else
            EXPECT_THAT(OpenWindows(), IsEmpty());
        // Ends the sale and drops the report of its failure, so that no open request is left for
        // the next case.
        if (sells) {
            Refuse("SellPurrweed.php");
            TakeReports();
        }
        Sounds();
    }
}

// Follows one sale to its end. The player has 50 points and gains 60; the reply puts them at level
// 2 with 10 points. The account keeps its old values while the results count, and the level-up
// comes before the new ones are checked.
TEST_F(WorldMapTest, ASaleWithALevelUpCountsTheCropDownAndUnlocksThePinsOfTheNewLevel)
{
    ShowMap();
    Sell("pin1");
    // Compared as written JSON, where "40" and 40 differ: every field must go out as text.
    EXPECT_EQ(Json::Write(Sent("SellPurrweed.php")),
              Json::Write(Record{{"id", "100001"}, {"sellPurrweedId", "1"}, {"token", "tok"}, {"quantity", "40"}}));
    Answer("SellPurrweed.php",
           R"({"PurrweedData": [{"expGain": 60, "purrweedSold": 40, "cashGain": 150}], "AccountStats": )" +
               StatsBlock({{"level", 2}, {"experiencePoints", 10}, {"purrweed", 0}}) + "}");
    EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow"));
    Host().Wait(1000);
    EXPECT_EQ(Shown("purrweedAmtTf"), "-40");
    EXPECT_EQ(Purrweed(), 40U) << "The account changes only when the count is done.";

    // The same waits as in the first second's check, carried on until the count has ended and the
    // level-up window lies on top.
    Host().Wait(1000 + 2000);
    EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow", "LevelUpWindow"));
    // Gives the new window time to open before its button is clicked.
    Host().Wait(1500);
    ClickOn("closeBtn");
    Host().Wait(2000);
    EXPECT_EQ(Purrweed(), 0U);
    EXPECT_EQ(Locks(), 0U) << "Buyer 2 unlocks at level 2.";
    // Closing the level-up brings up the stats window in its place, while the results stay open
    // beneath.
    EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow", "StatsWindow"));
    // With five buyers in falling order, id 5 must be at index 0 and id 1 at index 4, hence 5
    // minus the id. Code that reads the shared list after the map was shown cannot count on the
    // order in which buyers were added.
    for (const Ref<SellPurrweedItem>& buyer : SellPurrweedManager::Instance().SellPurrweedItems())
        EXPECT_EQ(&*buyer, &*SellPurrweedManager::Instance().SellPurrweedItems()[5 - buyer->ID()])
            << "The shared list is left sorted by id, the highest first.";

    // Taken away directly, so that the continue button below is free to be clicked.
    WindowManager::Instance().RemoveWindow(Cast<IWindow>(*Find("StatsWindow")));
    ClickOn("continueBtn");
    EXPECT_THAT(OpenWindows(), IsEmpty()) << "Continue leaves the player on the map.";
    Sounds();
    // With no crop left, a notice is the right answer of a working pin; a locked one would stay
    // silent.
    ClickOn("pin2");
    EXPECT_EQ(Sounds(), "ButtonClick") << "The pin of the new level takes clicks.";
    EXPECT_THAT(OpenWindows(), ElementsAre("NoticeWindow")) << "The whole crop was sold.";
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(WorldMapTest, AFailedSaleIsReportedByItsTextAloneAndLeavesTheMapAsItWas)
{
    ShowMap();
    Sell("pin1");
    Refuse("SellPurrweed.php");
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("error occured with ")) << reports[0];

    // Every block is read before any is applied: a reply without the sale, or with a block that cannot be read,
    // changes nothing.
    DailyRewardsManager::Instance().ResetRewards(Json::Parse(R"([{"id": "1", "name_id": "WinText", "type": "WinFight",
        "cashAmt": 5, "purrweedAmt": 0, "goldFishAmt": 0, "completeAmt": 3, "accountAmount": 1}])"));
    // Left without its closing brace, so that each reply below can add its own broken statistics.
    // The empty reward list is bait: if it were applied, the one reward loaded above would vanish.
    const std::string sale = R"({"PurrweedData": [{"expGain": 5, "purrweedSold": 40, "cashGain": 150}],
                                 "DailyRewards": [])";
    // The first two replies lack the sale, as an empty list and as a missing key, and must give
    // the same report. The others have a good sale but statistics of the wrong shape, or a level
    // that is a word.
    const std::pair<std::string, std::string_view> replies[] = {
        {R"({"PurrweedData": [], "DailyRewards": [], "AccountStats": )" + StatsBlock({{"purrweed", 0}}) + "}",
         "WebRequestJsonResponse ERROR: PurrweedData has no row."},
        {R"({"DailyRewards": [], "AccountStats": )" + StatsBlock({{"purrweed", 0}}) + "}",
         "WebRequestJsonResponse ERROR: PurrweedData has no row."},
        {sale + R"(, "AccountStats": {"purrweed": 0}})",
         "WebRequestJsonResponse ERROR: AccountStats is not a list: a record"},
        {sale + R"(, "AccountStats": )" + StatsBlock({{"level", "high"}}) + "}",
         R"(WebRequestJsonResponse ERROR: level is not a number: "high")"},
    };
    // The map is not shown again between replies, so each round also proves that the failure
    // before it left the pins usable.
    for (const auto& [reply, report] : replies) {
        Sell("pin1");
        Answer("SellPurrweed.php", reply);
        EXPECT_THAT(TakeReports(), ElementsAre(report)) << reply;
        EXPECT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 1U) << reply;
        EXPECT_THAT(OpenWindows(), IsEmpty()) << "No loading window is left, and no notice is shown.";
    }

    EXPECT_EQ(Purrweed(), 40U);
    EXPECT_EQ(Locks(), 1U);
    ClickOn("pin1");
    EXPECT_THAT(OpenWindows(), ElementsAre("QuantityWindow"));
}

// The count shows -40, yet the account still has 40: the game does not subtract the crop itself
// but waits for statistics from the server.
TEST_F(WorldMapTest, ASaleWithoutStatisticsShowsItsGainsAndLeavesTheAccountToTheNextReply)
{
    ShowMap();
    Sell("pin1");
    Answer("SellPurrweed.php", R"({"PurrweedData": [{"expGain": 5, "purrweedSold": 40, "cashGain": 150}],
                                   "DailyRewards": []})");
    EXPECT_THAT(OpenWindows(), ElementsAre("ResultsWindow"));
    EXPECT_THAT(DailyRewardsManager::Instance().DailyRewards(), IsEmpty());
    // As long as the waits up to the end of the count in the level-up test, so a late change to
    // the account would show.
    Host().Wait(4000);
    EXPECT_EQ(Shown("purrweedAmtTf"), "-40");
    EXPECT_EQ(Purrweed(), 40U);
    ClickOn("continueBtn");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_THAT(TakeReports(), IsEmpty());

    // Nobody counts for a sale that comes back after the map has gone.
    Sell("pin1");
    // A plain screen takes the map's place while the request is still open.
    ScreenManager::Instance().changeScene(*New<Screen>());
    Answer("SellPurrweed.php", R"({"PurrweedData": [{"expGain": 5, "purrweedSold": 40, "cashGain": 150}]})");
    EXPECT_EQ(Purrweed(), 40U);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_THAT(TakeReports(), IsEmpty());
}

// Without a map there is no count to wait for, so the statistics apply as soon as the reply comes,
// and no results window opens. A refusal at that point is still reported once.
TEST_F(WorldMapTest, ASaleThatComesBackAfterTheMapHasGoneStillCounts)
{
    ShowMap();
    Sell("pin1");
    ScreenManager::Instance().changeScene(*New<Screen>());
    Answer("SellPurrweed.php", R"({"PurrweedData": [{"expGain": 5, "purrweedSold": 40, "cashGain": 150}],
                                   "AccountStats": )" +
                                   StatsBlock({{"level", 1}, {"purrweed", 0}}) + "}");
    EXPECT_EQ(Purrweed(), 0U);
    EXPECT_THAT(OpenWindows(), IsEmpty());

    // The sale above emptied the crop, and without one the next Sell would find nothing to
    // confirm.
    LoadAccount({{"level", 1}, {"purrweed", 40}});
    ShowMap();
    Sell("pin1");
    ScreenManager::Instance().changeScene(*New<Screen>());
    Refuse("SellPurrweed.php");
    EXPECT_EQ(TakeReports().size(), 1U);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(WorldMapTest, AtAHighLevelEveryPinIsOpenAndALongNameFitsItsTooltip)
{
    // Loaded before the map is shown, which sets up its pins from the buyers present at that time.
    LoadAllBuyers();
    LoadAccount({{"level", 100}, {"goldFish", 999999999}, {"purrweed", 999999999}, {"cash", 999999999}});
    ShowMap();
    EXPECT_EQ(Locks(), 0U);
    HoverOn("pin8");
    ASSERT_NE(Tooltip(), nullptr);
    const TextField& name = Cast<TextField>(*FindIn(*Tooltip(), "tf"));
    EXPECT_EQ(name.Text(), "Duckly Duckinson");
    // The text's own width against that of its field: a longer text would be cut off or spill
    // over.
    EXPECT_LE(name.TextWidth(), name.Width());
    Shot("world-map-high-level");
    for (const Ref<DisplayObject>& child : Map().Children()) {
        // Leaves out the map's other children, which have no tooltip to measure.
        if (child->ClassName() != "MapPinBtn")
            continue;
        HoverOn(child->Name());
        // Used without a check for null, so every pin needs a buyer here; the full catalogue
        // provides them.
        const Rect tip = Tooltip()->BoundsIn(TheStage());
        EXPECT_GE(tip.x, 0) << child->Name();
        EXPECT_GE(tip.y, 0) << child->Name();
        // 960 is the width of the stage.
        EXPECT_LE(tip.Right(), 960) << child->Name();
    }
}

} // namespace

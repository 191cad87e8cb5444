/*
 * Opens the level-up window over a small catalogue and checks its cards, its numbers and how it
 * closes. The constructor gives the managers a few things with known unlock levels, the window
 * picks from them for the level it is opened with, and the tests read the result from the display
 * tree by name. Gains come from the level table of ProgressFixture.
 */
#include "ProgressFixture.h"

#include "game/Managers/FarmManager.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Windows/LevelUpWindow.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;

// Four things unlock at level 3 (a tool, two weapons and an item for sale), more than the two
// cards the window shows. One tool unlocks at level 2, and nothing at level 4.
struct LevelUpWindowTest : ProgressFixture
{
    LevelUpWindowTest()
    {
        LoadAccount();
        FarmManager& farm = FarmManager::Instance();
        // The second tool belongs to another level, so it must not appear among the cards for
        // level 3.
        for (const auto& [id, name, level] : {std::tuple{1, "TrowelText", 3}, std::tuple{2, "ShearsText", 2}})
            farm.AddFarmTool(Json::Parse(Json::Write(Record{{"id", id},
                                                            {"name_id", name},
                                                            {"production_amount", 1},
                                                            {"cost", 1},
                                                            {"lvlUnlocked", level},
                                                            {"cooldown_cost", 1},
                                                            {"owned", 0},
                                                            {"coolDown", nullptr}})));
        List weapons;
        // Both weapons have the same level, so their order in this list decides which gets a card:
        // the later one, 5. Writing the list out and parsing it again hands the manager parsed
        // JSON, like a reply.
        for (const auto& [id, name] : {std::pair{4, "Tank"}, std::pair{5, "Nuke"}})
            weapons.push_back(Record{{"id", id},
                                     {"name", name},
                                     {"attack", 1},
                                     {"defense", 1},
                                     {"cost", 1},
                                     {"lvlUnlocked", 3},
                                     {"owned", 0},
                                     {"maxOwned", 1}});
        WeaponsManager::Instance().ResetWeapons(Json::Parse(Json::Write(weapons)));
        SellPurrweedManager::Instance().AddSellPurrweedItem(Json::Parse(Json::Write(Record{{"id", 1},
                                                                                           {"name_id", "RacoonJoeText"},
                                                                                           {"risk_id", 1},
                                                                                           {"risk_type", "LowRiskText"},
                                                                                           {"risk_percent", 5},
                                                                                           {"minExp", 1},
                                                                                           {"maxExp", 2},
                                                                                           {"minCash", 1},
                                                                                           {"maxCash", 2},
                                                                                           {"lvlUnlocked", 3}})));
    }

    /// The ids of the cards shown, in order.
    static std::vector<std::string> Cards()
    {
        std::vector<std::string> ids;
        // Each item goes in at the front, which turns the gallery's own order round. Without a
        // gallery the list stays empty.
        if (DisplayObject* gallery = Find("ObjectGallery"))
            for (const Ref<GalleryItem>& item : Cast<ObjectGallery>(*gallery).CurrentPageObjects())
                ids.insert(ids.begin(), item->ID());
        return ids;
    }
};

TEST_F(LevelUpWindowTest, ShowsTheGainsAndTheFirstTwoThingsThatTheLevelUnlocks)
{
    const auto window = Open<LevelUpWindow>(3);
    EXPECT_EQ(Sounds(), "LevelUpFx");
    // Gives the window time to come down before the picture is taken and the cards are read.
    Host().Wait(1500);
    Shot("level-up-two-cards");
    EXPECT_THAT(Cards(), ElementsAre("1", "5")) << "The tool of that level, then the weapon met first from the end.";
    EXPECT_EQ(Shown("healthAmountTF"), "100");
    EXPECT_EQ(Shown("increaseHealthTF"), "20");
    EXPECT_EQ(Shown("attackAmountTF"), "14.5");
    // The level table gives no defense at level 3, so of the three gains only health and attack
    // have an arrow.
    EXPECT_EQ(Shown("increaseDefenseTF"), "0");
    EXPECT_EQ(CountIn(*window, "UpStatsArrow"), 2U) << "None beside a gain of 0.";
}

TEST_F(LevelUpWindowTest, ALevelThatUnlocksNothingShowsTheBoardAlone)
{
    Open<LevelUpWindow>(4);
    // With no card to show, the gallery is not even created.
    EXPECT_EQ(Find("ObjectGallery"), nullptr);
    EXPECT_EQ(Shown("increaseDefenseTF"), "4");
}

TEST_F(LevelUpWindowTest, ClosingCallsBackOnceWhileTheWindowIsStillOpen)
{
    // Writes how many windows are open at the moment of the call: 1 means this window has not been
    // removed yet.
    Open<LevelUpWindow>(3, Callback<>::Unowned([this] { Write(std::to_string(OpenWindows().size())); }));
    Host().Wait(1500);
    // The point is taken once, because after the first click there is no button left to look up.
    // The second click on it must not call back again.
    const Point close = Platform::StageView().Aim("closeBtn");
    Host().Click(close);
    Host().Click(close);
    EXPECT_EQ(Trail(), "1");
    EXPECT_THAT(OpenWindows(), ElementsAre());
    // Without a callback, closing must work just the same.
    Open<LevelUpWindow>(3);
    Host().Wait(1500);
    ClickOn("closeBtn");
    EXPECT_THAT(OpenWindows(), ElementsAre());
}

} // namespace

/*
 * These tests check how perks and farm tools are read, how the two managers combine into a
 * production total, and how an upgrade request changes the account. The farm sums its tools and
 * lets a perk of the empire raise that sum, so tests of the total fill both managers. The upgrade
 * tests open a request, answer or refuse it by hand, and use the trail of notes to prove the order
 * of events. A reply is applied as a whole or not at all.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Managers/FarmManager.h"
#include "platform/Data/Json.h"

#include <limits>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t LARGEST = std::numeric_limits<std::uint32_t>::max();

struct EmpireFarmTest : CannedGameTest
{
    static EmpireManager& Empire() { return EmpireManager::Instance(); }
    static FarmManager& Farm() { return FarmManager::Instance(); }

    // Numbers are given partly as text and partly as numbers, so reading a perk covers both forms.
    // Callers vary just the id and the total percentage.
    static Record Perk(std::string_view id, std::string_view total)
    {
        return {{"id", id},           {"name_id", "PerkText"},    {"type_name_id", "PerkTypeText"},
                {"upgrade_cost", 10}, {"level_unlocked", "5"},    {"currentLevel", 2},
                {"max_Level", "20"},  {"production_increase", 1}, {"total_production", total}};
    }

    // The id also chooses the picture, so it has to be one that FarmManager::GetSprite knows if
    // the tool is to be kept. The null "coolDown" stands for a tool with no cooldown.
    static Record Tool(std::uint32_t id, const Value& production, const Value& owned)
    {
        return {{"id", id},       {"name_id", "ToolText"}, {"production_amount", production},
                {"cost", 300},    {"lvlUnlocked", 12},     {"cooldown_cost", 5},
                {"owned", owned}, {"coolDown", nullptr}};
    }
};

TEST_F(EmpireFarmTest, APerkRaisesAnAmountByItsWholePercentageRoundedHalfUp)
{
    // The raised amount is rounded once, at the end: 15 percent on 250 gives 287.5 and so 288, and
    // 10 percent on 5 gives 5.5 and so 6. The percentage keeps its fraction, since 2.5 on 1000
    // gives 1025 and not 1020. Text after the number and a space before it do no harm, and "none"
    // raises nothing.
    const std::tuple<std::string_view, double, double> cases[] = {
        {"15", 250, 288},  {"50", 7, 11},   {"2.5", 1000, 1025}, {"10", 5, 6},     {"0", 40, 40},
        {"15%", 100, 115}, {" 20", 10, 12}, {"", 40, 40},        {"none", 40, 40},
    };
    for (const auto& [total, amount, raised] : cases) {
        Empire().ResetEmpireItems(List{Perk("3", total)});
        EXPECT_EQ(Empire().TotalWithExtraAmount("3", amount), raised) << total << " of " << amount;
    }
    // An id without a perk gives 0 and not the amount unchanged, so a caller that wants the plain
    // amount must handle a missing perk itself, as the farm's total does.
    EXPECT_EQ(Empire().TotalWithExtraAmount("1", 250), 0);
}

TEST_F(EmpireFarmTest, PerksAreFoundFromTheLast)
{
    EXPECT_EQ(Empire().GetProductionTotal("3"), "");
    EXPECT_FALSE(Empire().GetEmpireItem("3"));

    Empire().AddEmpireItem(Perk("3", "5"));
    // Adding does not replace a perk with the same id. The search runs from the last one, so 7.5
    // hides the earlier 5.
    Empire().AddEmpireItem(Perk("3", "7.5"));
    EXPECT_EQ(Empire().GetProductionTotal("3"), "7.5");
    const EmpireItem& perk = *Empire().GetEmpireItem("3");
    EXPECT_EQ(perk.Name_ID(), "PerkText");
    EXPECT_EQ(perk.Type_Name_ID(), "PerkTypeText");
    EXPECT_EQ(perk.Cost(), 10U);
    EXPECT_EQ(perk.LevelUnlocked(), 5U);
    EXPECT_EQ(perk.CurrentLevel(), 2U);
    EXPECT_EQ(perk.MaxLevel(), 20U);
    EXPECT_EQ(perk.ProductionIncrease(), "1");
    EXPECT_EQ(Empire().GetProductionTotal("2"), "");
}

TEST_F(EmpireFarmTest, TheProductionIsThePlainSumWithoutAPerkAndStopsAtTheLargest)
{
    EXPECT_EQ(Farm().TotalProductionAmount(), 0U);
    Farm().AddFarmTool(Tool(1, 10, 20));
    Farm().AddFarmTool(Tool(2, "25", "2"));
    // A tool counts with its production times the number owned: 10 * 20 + 25 * 2 + 1000 * 0 = 250.
    Farm().AddFarmTool(Tool(3, 1000, 0));
    EXPECT_EQ(Farm().TotalProductionAmount(), 250U);

    const std::pair<std::string_view, std::uint32_t> perks[] = {{"0", 250}, {"15", 288}, {"", 250}};
    for (const auto& [total, production] : perks) {
        // The farm uses perk "3" alone. Perk "1" stands last with 90 percent to show that neither
        // its place nor its total has an effect: 15 percent on 250 still gives 288.
        Empire().ResetEmpireItems(List{Perk("3", total), Perk("1", "90")});
        EXPECT_EQ(Farm().TotalProductionAmount(), production) << total;
    }

    // Two of these make 8000000000, more than 32 bits hold. The sum must stop at the largest value
    // instead of wrapping round to a small one, both with perks present and, further down, with
    // none.
    Farm().AddFarmTool(Tool(4, 4000000000U, 2));
    EXPECT_EQ(Farm().TotalProductionAmount(), LARGEST);
    Empire().ResetEmpireItems(List{});
    EXPECT_EQ(Farm().TotalProductionAmount(), LARGEST);
}

TEST_F(EmpireFarmTest, AToolCanBeBoughtWhenUnlockedPaidForAndWithoutAnyCooldown)
{
    LoadAccount();
    // Level and cash equal exactly what the tool asks for, 12 and 300, so the limits themselves
    // are enough. The cases below go one over each, with 301 and 13.
    AccountManager::Instance().ChangeStats(Json::Parse(StatsBlock({{"level", 12}, {"cash", 300}})));
    EXPECT_FALSE(Farm().CanUpgrade());

    struct Case
    {
        Record changes;
        bool canUpgrade;
    };
    // A cooldown blocks the purchase by being there at all: the one from the year 2000 gives false
    // just like the later one.
    const Case cases[] = {
        {{}, true},
        {{{"coolDown", "2026-05-07 13:00:00"}}, false},
        {{{"coolDown", "2000-01-01 00:00:00"}}, false},
        {{{"cost", 301}}, false},
        {{{"lvlUnlocked", 13}}, false},
    };
    for (const Case& test : cases) {
        Record tool = Tool(1, 10, 1);
        for (const auto& [key, value] : test.changes)
            tool.Set(key, value);
        // The tool of the case before has to go first, because one tool that can be bought is
        // enough for CanUpgrade and would hide a false result.
        Farm().RemoveAllItems();
        Farm().AddFarmTool(tool);
        ASSERT_EQ(Farm().FarmTools().size(), 1U);
        EXPECT_EQ(Farm().CanUpgrade(), test.canUpgrade) << Json::Write(test.changes);
    }

    // A missing key must work like a null one. The tool of the last case is still in the list and
    // is locked until level 13, so the true result comes from this tool.
    Record withoutCooldown = Tool(2, 10, 1);
    withoutCooldown.Remove("coolDown");
    Farm().AddFarmTool(withoutCooldown);
    EXPECT_TRUE(Farm().CanUpgrade());
    Trail();
}

TEST_F(EmpireFarmTest, AToolIsReadWithItsPictureAndARowWithoutOneIsLeftOutSilently)
{
    Record tool = Tool(16, "7", 3);
    tool.Set("coolDown", "2026-05-07 13:00:00");
    Farm().AddFarmTool(tool);
    // Neither 17 nor 0 has a picture, so these rows vanish without a report, and the tool with id
    // 16 remains alone.
    Farm().AddFarmTool(Tool(17, 1, 1));
    Farm().AddFarmTool(Tool(0, 1, 1));
    EXPECT_THAT(TakeReports(), IsEmpty());
    ASSERT_EQ(Farm().FarmTools().size(), 1U);
    const FarmTool& greenHouse = *Farm().FarmTools()[0];
    EXPECT_EQ(greenHouse.ID(), 16U);
    EXPECT_EQ(greenHouse.Name_ID(), "ToolText");
    EXPECT_EQ(greenHouse.ProductionAmount(), 7U);
    EXPECT_EQ(greenHouse.Cost(), 300U);
    EXPECT_EQ(greenHouse.LevelUnlocked(), 12U);
    EXPECT_EQ(greenHouse.Cooldown_Cost(), 5U);
    EXPECT_EQ(greenHouse.AmountOwned(), 3U);
    ASSERT_TRUE(greenHouse.CoolDownTime());
    // The expected time is read by the same date reader, so the check does not depend on how a
    // date is held inside.
    EXPECT_EQ(*greenHouse.CoolDownTime(), Row(Json::Parse(R"({"d": "2026-05-07 13:00:00"})")).Date("d"));
    ASSERT_TRUE(greenHouse.Clip());
    EXPECT_EQ(greenHouse.Clip()->ClassName(), "GreenHouse");

    EXPECT_EQ(FarmManager::GetSprite(1)->ClassName(), "Trowel");
    // Each call makes a sprite of its own, so two tools with the same id do not share one.
    EXPECT_NE(FarmManager::GetSprite(16), FarmManager::GetSprite(16));
    EXPECT_FALSE(FarmManager::GetSprite(17));

    // Unlike a missing picture, a date that cannot be read is reported. The row is left out in
    // both cases.
    tool.Set("coolDown", "soon");
    Farm().AddFarmTool(tool);
    EXPECT_THAT(TakeReports(), ElementsAre("AddFarmTool: Could not convert: soon to Date."));
    EXPECT_EQ(Farm().FarmTools().size(), 1U);
}

TEST_F(EmpireFarmTest, AnUpgradeAppliesTheStatisticsBeforeThePerks)
{
    LoadAccount();
    Empire().AddEmpireItem(Perk("3", "5"));
    // The listener writes the perk's total as it stands when the statistics change. "stats with 5"
    // in the trail proves that the old perk was still there; with the perks applied first it would
    // say 7.
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, Callback<Event&>::Unowned([this] {
                                        Write("stats with " + Empire().GetProductionTotal("3"));
                                    }));

    const Record payload{{"id", "100001"}, {"token", "tok"}, {"empireId", "3"}, {"quantity", 2}};
    Empire().UpdateAccountPerks(Note("upgraded"), payload);
    // The quantity went in as the number 2 and is sent as the text "2".
    EXPECT_EQ(Sent("UpdateAccountPerks.php"),
              (Record{{"id", "100001"}, {"token", "tok"}, {"empireId", "3"}, {"quantity", "2"}}));
    Answer("UpdateAccountPerks.php", Json::Write(Record{{"AccountStats", Json::Parse(StatsBlock({{"goldFish", 30}}))},
                                                        {"EmpireItems", List{Perk("3", "7")}},
                                                        {"DailyRewards", List{Record{{"id", "9"}}}}}));
    EXPECT_EQ(Trail(), "stats with 5 upgraded");
    EXPECT_EQ(Empire().GetProductionTotal("3"), "7");
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 30U);
    ASSERT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 1U);

    // A block that the reply does not carry changes nothing.
    Empire().UpdateAccountPerks(Note("upgraded"), payload);
    // An empty list that is present clears the perks, while the two absent blocks leave the gold
    // fish at 30 and the daily reward in place. The listener stays silent because no statistics
    // came.
    Answer("UpdateAccountPerks.php", R"({"EmpireItems": []})");
    EXPECT_EQ(Trail(), "upgraded");
    EXPECT_THAT(Empire().EmpireArray(), IsEmpty());
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 30U);
    EXPECT_EQ(DailyRewardsManager::Instance().DailyRewards().size(), 1U);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(EmpireFarmTest, AFailedUpgradeIsReportedAndThenToldToTheCaller)
{
    LoadAccount();
    Empire().AddEmpireItem(Perk("3", "5"));
    // The note depends on whether the request that reports the error is already open, so it shows
    // that the report goes out before the caller is told.
    const auto failed = Callback<>::Unowned([this] { Write(IsOpen("InsertError.php") ? "reported" : "unreported"); });
    Empire().UpdateAccountPerks(Note("upgraded"), {}, failed);
    Refuse("UpdateAccountPerks.php");
    EXPECT_EQ(Trail(), "reported");
    EXPECT_THAT(TakeReports(),
                ElementsAre(testing::StartsWith("MiniGamesManager.MiniGameAddAttempts_Failed: error occured with ")));

    // The perk before this one in the reply can be read, and so can the statistics. Still, the
    // total stays at 5 and the gold fish at 50, so every block has to be read before the first is
    // applied.
    Record unreadable = Perk("3", "9");
    unreadable.Set("upgrade_cost", "many");
    Empire().UpdateAccountPerks(Note("upgraded"), {}, failed);
    Answer("UpdateAccountPerks.php", Json::Write(Record{{"AccountStats", Json::Parse(StatsBlock({{"goldFish", 30}}))},
                                                        {"EmpireItems", List{Perk("3", "8"), unreadable}}}));
    EXPECT_EQ(Trail(), "reported");
    EXPECT_THAT(TakeReports(), ElementsAre("MiniGamesManager.MiniGameAddAttempts_Failed: WebRequestJsonResponse "
                                           "ERROR: upgrade_cost is not a number: \"many\""));
    EXPECT_EQ(Empire().GetProductionTotal("3"), "5");
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Currency().GoldFish(), 50U) << "Nothing is applied.";

    // The failure callback may be left out: the error is still reported and nothing is called.
    Empire().UpdateAccountPerks(Note("upgraded"), {});
    Refuse("UpdateAccountPerks.php");
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(TakeReports().size(), 1U);
}

} // namespace

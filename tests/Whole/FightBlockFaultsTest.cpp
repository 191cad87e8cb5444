#include "BlockFaultsTest.h"

#include <algorithm>

// The scripts that set up a fight or tell its results, for fights against players, raids, gauntlets and cops, with
// each block of their replies spoiled.

namespace Tests {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

/// Where a fight is started: a screen, its button that starts the fight, and the script that the button asks.
struct FightList
{
    std::string_view screen;
    std::string_view button;
    std::string_view start;
    /// Whether the button answers again after a start that failed.
    bool isTriedAgain = true;
};

constexpr FightList OPPONENTS{"OpponentsScreen", "ButtonTextfield", "SelectBattleData.php"};
constexpr FightList RAIDS{"RaidsScreen", "ButtonTextfield", "SelectRaidWaves.php"};
constexpr FightList GAUNTLETS{"GuantletScreen", "ButtonTextfield", "SelectGauntletBattleData.php"};
/// The encounter stays after a fight against the cops that did not start, and only Flee leaves it.
constexpr FightList COPS{"CopRiskScreen", "attackBtn", "SelectCopBattleData.php", false};

/// A script of a fight: where the fight starts, and where its results lead.
struct Fight
{
    std::string_view script;
    FightList list;
    /// What the results window's Continue opens.
    std::string_view next;
    /// The rows win a fight against the cops, and lose every other, so that each ends quickly. A lost fight against
    /// the cops ends in jail instead of the results.
    bool isAgainstCops = false;
};

const Fight FIGHTS[] = {
    {"SelectBattleData.php", OPPONENTS, "OpponentsScreen"},
    {"BattleComplete.php", OPPONENTS, "OpponentsScreen"},
    {"SelectRaidWaves.php", RAIDS, "RaidsScreen"},
    {"RaidComplete.php", RAIDS, "RaidsScreen"},
    {"SelectGauntletBattleData.php", GAUNTLETS, "GuantletScreen"},
    {"GauntletComplete.php", GAUNTLETS, "GuantletScreen"},
    {"SelectCopBattleData.php", COPS, "OpponentsScreen", true},
    // The encounter has gone with the map by the time the results come.
    {"BattleCopComplete.php", OPPONENTS, "OpponentsScreen", true},
};

const Fight* FightOf(std::string_view script)
{
    const auto fight = std::ranges::find(FIGHTS, script, &Fight::script);
    return fight == std::end(FIGHTS) ? nullptr : &*fight;
}

bool IsAFightsRow(const FaultRow& row)
{
    return FightOf(row.script) != nullptr;
}

} // namespace

bool IsOfAFight(std::string_view script)
{
    return FightOf(script) != nullptr;
}

/// Whatever block of a fight's reply goes wrong, the fight ends in its results window, or the player is back on its
/// list, whose button starts it again, or before the cops, who may still be fled: never on a battle screen with
/// nothing to click.
struct FightBlockFaultsTest : BlockFaultsTest
{
    static bool IsFighting()
    {
        return (Shows("BattleScreen") || Shows("RaidBattleScreen")) && !Shows("LoadingWindow") &&
               !Shows("ResultsScreen");
    }

    /// The names of the screens and windows that show, for a failure to tell where the player was left.
    static std::string WhatShows()
    {
        std::string shown;
        for (const char* name : {"GamePlayingScreen", "OpponentsScreen", "RaidsScreen", "GuantletScreen",
                                 "WorldMapScreen", "CopRiskScreen", "BattleScreen", "RaidBattleScreen", "JailScreen",
                                 "LoadingWindow", "ResultsScreen", "NoticeScreen"})
            if (Shows(name))
                shown += std::string(shown.empty() ? "" : ", ") + name;
        return shown;
    }

    /// A fight that began on the spoiled data plays out; the network does not spoil its results, another script's.
    void PlayOut(const Fight& fight)
    {
        FightToTheEnd(fight.isAgainstCops);
        EXPECT_TRUE(Shows("LoadingWindow") || Shows("ResultsScreen") || Shows("JailScreen")) << "The fight never ends.";
        Settle(Fault::Refused);
    }

    void ExpectTheListToStartItAgain(const FightList& list)
    {
        TakePaths();
        ClickOn(list.button);
        Settle(Fault::Refused);
        if (!list.isTriedAgain)
            return ExpectOnlyFlee(list);
        EXPECT_THAT(TakePaths(), Contains(EndsWith(std::string(list.start)))) << "The fight's button does not answer.";
        EXPECT_TRUE(Host().WaitUntil([] { return IsFighting(); }, 10'000)) << "The fight does not start.";
    }

    void ExpectOnlyFlee(const FightList& list)
    {
        EXPECT_THAT(TakePaths(), Not(Contains(EndsWith(std::string(list.start))))) << "Attack answers again.";
        ClickOn("fleeBtn");
        Settle(Fault::Refused);
        EXPECT_THAT(TakePaths(), Contains(EndsWith("FleeFromCops.php"))) << "Flee does not answer.";
        EXPECT_FALSE(Shows(list.screen)) << "The encounter stays after the flight.";
    }
};

TEST_P(FightBlockFaultsTest, EndsInTheResultsOrOnTheListWhoseButtonStartsItAgain)
{
    const Fight& fight = *FightOf(GetParam().row.script);
    ASSERT_NO_FATAL_FAILURE(AskWithTheBlockSpoiled());
    // Only a spoiled start can have let the fight begin.
    if (fight.script == fight.list.start && IsFighting()) {
        ASSERT_NO_FATAL_FAILURE(PlayOut(fight));
    }
    EXPECT_FALSE(Shows("LoadingWindow")) << "The player is left waiting.";
    if (Shows("ResultsScreen")) {
        ContinueFromTheResults();
        EXPECT_FALSE(Shows("ResultsScreen")) << "The results window stays, without a Continue that answers.";
        EXPECT_TRUE(Shows(fight.next)) << "Continue leads elsewhere than to the fight's list: " << WhatShows();
    } else if (!(fight.isAgainstCops && Shows("JailScreen"))) {
        ASSERT_TRUE(Shows(fight.list.screen)) << "The player is left with nothing to click on: " << WhatShows();
        ExpectTheListToStartItAgain(fight.list);
    }
    EXPECT_THAT(TakeLog(), IsEmpty()) << "An error went uncaught.";
}

INSTANTIATE_TEST_SUITE_P(Fights, FightBlockFaultsTest,
                         testing::ValuesIn(BlockFaultsOf(StartUpAndFightRows(), IsAFightsRow)), BlockFaultName);
INSTANTIATE_TEST_SUITE_P(LostToTheCops, FightBlockFaultsTest,
                         testing::ValuesIn(BlockFaultsOf(LostToTheCopsRows(), IsAFightsRow)), BlockFaultName);

} // namespace Tests

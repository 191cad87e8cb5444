/*
 * Checks the raid and gauntlet screens: which cards are open, how attempts are bought, and what
 * happens while requests are out or fail. Rows are written as JSON text, handed to the managers
 * through the fixture, and turned into cards when a screen is shown. Buying goes from the top-up
 * button through a quantity window and a confirmation to a request, whose reply rebuilds the
 * cards. Starting goes from Go to a request under a loading window. Several tests refuse a request
 * and then press the same button again, since a failure must not leave it dead.
 */
#include "SelectionFixture.h"

#include "game/Content/AttemptsContent.h"
#include "game/Content/GauntletContent.h"
#include "game/Managers/RaidsManager.h"
#include "game/Screens/GuantletScreen.h"
#include "game/Screens/RaidsScreen.h"
#include "game/UI/TutorialManager.h"
#include "platform/Display/Keyboard.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// A raid row of the server's.
std::string Raid(std::string_view id, int level, int attempts, int cost = 3)
{
    // The fixed values come back in the checks: highest wave 3 of 10 shows as "Wave 3/10", and the
    // total of 500 as "0-500".
    return R"({"id": ")" + std::string(id) +
           R"(", "name_id": "SewerRatsText", "enemy_type": "Rat", "number_of_waves": 10,
               "lvl_unlocked": )" +
           std::to_string(level) + R"(, "highest_wave": 3, "attempts_cost": )" + std::to_string(cost) +
           R"(, "attempts": )" + std::to_string(attempts) + R"(, "totalPurrweed": 500})";
}

// A gauntlet row of the server's. Its level key is lvlUnlocked, where a raid has lvl_unlocked, and
// its price is fixed at 3 goldfish an attempt.
std::string Gauntlet(std::string_view id, int level, int attempts, int bosses = 3, int stamina = 30)
{
    return R"({"id": ")" + std::string(id) + R"(", "number_of_bosswicks": )" + std::to_string(bosses) +
           R"(, "lvlUnlocked": )" + std::to_string(level) + R"(, "stamina_cost": )" + std::to_string(stamina) +
           R"(, "attempts_cost": 3, "attempts": )" + std::to_string(attempts) + "}";
}

/// A JSON list of the rows.
std::string Rows(std::initializer_list<std::string> rows)
{
    std::string list = "[";
    // The list starts with its bracket, so a length above 1 means that a row is already in it and
    // a comma is due. No rows give "[]".
    for (const std::string& row : rows)
        list.append(list.size() > 1 ? "," : "").append(row);
    return list.append("]");
}

// Class names of a button's first child. FindButton matches them together with the id, which tells
// a card's Go from its top-up.
constexpr std::string_view GO = "ButtonTextfield";
constexpr std::string_view TOP_UP = "BuyBtnGoldfish";

using RaidsAndGauntletsTest = SelectionFixture;

TEST_F(RaidsAndGauntletsTest, RaidsGoByTheirIdsAsNumbersAndOnlyTheFirstThreeShow)
{
    // Ids 2 and 10 tell the two orders apart: as text "10" would come before "2" and take a place
    // among the three cards. As a number it is fourth and is left out, without a pager to reach
    // it.
    SetRaids(Rows({Raid("2", 1, 1), Raid("10", 1, 1), Raid("1", 1, 1), Raid("3", 1, 1)}));
    Show<RaidsScreen>();
    // Uses the button without checking for null, so the asserts on the three buttons have to come
    // before its first call.
    const auto x = [](std::string_view id) { return FindButton(GO, id)->BoundsIn(Stage::Current()).x; };
    ASSERT_NE(FindButton(GO, "1"), nullptr);
    ASSERT_NE(FindButton(GO, "2"), nullptr);
    ASSERT_NE(FindButton(GO, "3"), nullptr);
    EXPECT_LT(x("1"), x("2"));
    EXPECT_LT(x("2"), x("3"));
    EXPECT_EQ(FindButton(GO, "10"), nullptr);
    EXPECT_FALSE(Shows("PageIndexer"));
    EXPECT_TRUE(Shows("\"Wave 3/10\""));
    EXPECT_TRUE(Shows("\"0-500\""));
}

TEST_F(RaidsAndGauntletsTest, ACardBelowThePlayersLevelIsLockedButItsTopUpStillAnswers)
{
    // The account is at level 12.
    SetRaids(Rows({Raid("1", 13, 2), Raid("2", 12, 2), Raid("3", 1, 0)}));
    Show<RaidsScreen>();
    EXPECT_EQ(FindButton(GO, "1"), nullptr) << "Locked";
    EXPECT_NE(FindButton(GO, "2"), nullptr) << "Open at its very level";
    EXPECT_EQ(FindButton(GO, "3"), nullptr) << "No attempts left";
    EXPECT_TRUE(Shows("\"Level 13\""));
    // The dimming is on the sprite two levels above the button, which is why the check climbs two
    // parents.
    EXPECT_DOUBLE_EQ(FindButton(TOP_UP, "1")->Parent()->Parent()->Alpha(), 0.7);

    ClickButton(TOP_UP, "1");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(Shows("QuantityWindow"));
}

TEST_F(RaidsAndGauntletsTest, BuyingAttemptsAsksHowManyTheGoldfishPayForConfirmsThePriceAndRebuildsTheCards)
{
    // At 3 goldfish an attempt, 7 pay for 7 / 3 = 2 attempts with 1 left over. The typed 5 is
    // therefore cut to 2, and the price asked is 2 * 3 = 6.
    ChangeStats({{"goldFish", 7}});
    SetRaids(Rows({Raid("1", 1, 0)}));
    Show<RaidsScreen>();
    ClickButton(TOP_UP, "1");
    EXPECT_EQ(Message("qtyInputTf"), "1");
    ClickOn("qtyInputTf");
    Host().Send(Input::KeyDown{Key::SelectAll});
    Host().Send(Input::Text{"5"});
    EXPECT_EQ(Message("qtyInputTf"), "2") << "7 goldfish pay for 2 attempts at 3.";
    ClickOn("confirmBtn");
    EXPECT_EQ(Message("confirmTf"), "Add 2 tries for 6?");
    // The two windows share the name of their button: the first click accepted the quantity, this
    // one accepts the price and sends the request.
    ClickOn("confirmBtn");
    EXPECT_FALSE(Shows("LoadingWindow")) << "A raid's purchase shows no loading window.";
    EXPECT_EQ(Value(Sent("AddRaidAttempts.php")),
              Value(Record{{"id", "100001"}, {"raidId", "1"}, {"token", "tok"}, {"quantity", "2"}}));
    // The reply carries both the new balance, 7 - 6 = 1, and the raid with its two attempts, which
    // is what brings Go to the card.
    Answer("AddRaidAttempts.php",
           R"({"AccountStats": )" + StatsBlock({{"goldFish", 1}}) + R"(, "Raids": [)" + Raid("1", 1, 2) + "]}");
    EXPECT_NE(FindButton(GO, "1"), nullptr) << "The card now has Go.";

    // One goldfish does not pay for a single attempt, so a notice takes the place of the quantity
    // window.
    ClickButton(TOP_UP, "1");
    EXPECT_EQ(Message("\"Too few goldfish\""), "Too few goldfish");
    EXPECT_FALSE(Shows("QuantityWindow"));
}

TEST_F(RaidsAndGauntletsTest, ATopUpWaitsForTheAnswerToThePurchaseThatIsOut)
{
    // A second purchase would be paid from the goldfish that the first has already spent.
    ChangeStats({{"goldFish", 7}});
    SetRaids(Rows({Raid("1", 1, 0)}));
    Show<RaidsScreen>();
    ClickButton(TOP_UP, "1");
    ClickOn("confirmBtn");
    ClickOn("confirmBtn");
    // The first purchase is still unanswered, so this press must open nothing. The refusal below
    // ends the wait.
    ClickButton(TOP_UP, "1");
    EXPECT_FALSE(Shows("QuantityWindow"));
    Refuse("AddRaidAttempts.php");
    EXPECT_EQ(TakeReports().size(), 1U);
    ClickButton(TOP_UP, "1");
    EXPECT_TRUE(Shows("QuantityWindow")) << "A failed purchase spent nothing.";
}

TEST_F(RaidsAndGauntletsTest, AFailedRaidStartClosesTheLoadingWindowAndGoAnswersAgain)
{
    ChangeStats({{"stamina", 0}});
    SetRaids(Rows({Raid("1", 1, 1)}));
    Show<RaidsScreen>();
    ClickButton(GO, "1");
    EXPECT_EQ(Sounds(), "") << "Go makes no sound of its own.";
    EXPECT_TRUE(Shows("LoadingWindow")) << "A raid takes no stamina.";
    ClickButton(GO, "1");
    EXPECT_EQ(Sent("SelectRaidWaves.php")["raidId"], "1");
    Refuse("SelectRaidWaves.php");
    EXPECT_FALSE(Shows("LoadingWindow"));
    TakeReports();

    ClickButton(GO, "1");
    EXPECT_TRUE(IsOpen("SelectRaidWaves.php"));
}

TEST_F(RaidsAndGauntletsTest, ATopUpThatAnswersWhileARaidLoadsLeavesTheLoadingWindowUp)
{
    SetRaids(Rows({Raid("1", 1, 1)}));
    Show<RaidsScreen>();
    ClickButton(TOP_UP, "1");
    ClickOn("confirmBtn");
    ClickOn("confirmBtn");
    ASSERT_TRUE(IsOpen("AddRaidAttempts.php"));
    // The purchase goes out before the raid starts, so two requests are open at once and the
    // loading window belongs to the raid's.
    ClickButton(GO, "1");
    ASSERT_TRUE(IsOpen("SelectRaidWaves.php"));

    Answer("AddRaidAttempts.php", R"({"AccountStats": )" + StatsBlock() + R"(, "Raids": [)" + Raid("1", 1, 2) + "]}");
    EXPECT_TRUE(Shows("LoadingWindow")) << "The raid is still loading.";
    Refuse("SelectRaidWaves.php");
    EXPECT_FALSE(Shows("LoadingWindow"));
    TakeReports();
}

TEST_F(RaidsAndGauntletsTest, AGauntletTakesItsStaminaAndAShortfallOpensTheShopOrANotice)
{
    SetGauntlets(Rows({Gauntlet("1", 1, 1)}));
    struct Case
    {
        int stamina, maxStamina;
        std::string_view shows;
    };
    // The cost is 30. With 29 of 100 the shop can help, but with a maximum of 25 even full stamina
    // falls short, so a notice names the cost.
    for (const Case& c : {Case{30, 100, "LoadingWindow"}, Case{29, 100, "StaminaShopWindow"},
                          Case{29, 25, "\"That takes 30 stamina\""}}) {
        ChangeStats({{"stamina", c.stamina}, {"maxStamina", c.maxStamina}});
        Show<GuantletScreen>();
        ClickButton(GO, "1");
        EXPECT_TRUE(Shows(c.shows)) << c.stamina << " of " << c.maxStamina;
        const bool isSent = IsOpen("SelectGauntletBattleData.php");
        EXPECT_EQ(isSent, c.stamina == 30);
        if (isSent) {
            // Ends the request of this pass, so that the next one does not find it still open and
            // take it for its own.
            Refuse("SelectGauntletBattleData.php");
            TakeReports();
        }
    }
}

TEST_F(RaidsAndGauntletsTest, AGauntletThatFailsToLoadOrHasNoBossesLeavesGoAnswering)
{
    ChangeStats({{"stamina", 30}});
    SetGauntlets(Rows({Gauntlet("1", 1, 1)}));
    Show<GuantletScreen>();
    ClickButton(GO, "1");
    Refuse("SelectGauntletBattleData.php");
    EXPECT_FALSE(Shows("LoadingWindow"));
    TakeReports();

    ClickButton(GO, "1");
    // The player's row is complete but there is nobody to fight. The loading window must close and
    // the screen stay, as after a refusal.
    Answer("SelectGauntletBattleData.php", R"({"User": [{"id": "100001", "name": "Tom", "level": 12, "health": 80,
        "attack": 14.5, "defense": 96, "rank": 40, "cat_idFK": 1, "petId": 0}], "Opponents": []})");
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_TRUE(Shows("GuantletScreen"));
    ClickButton(GO, "1");
    EXPECT_TRUE(IsOpen("SelectGauntletBattleData.php"));
}

TEST_F(RaidsAndGauntletsTest, AGauntletsPurchaseHoldsTheLoadingWindowUntilItsReplyOrItsFailure)
{
    SetGauntlets(Rows({Gauntlet("1", 1, 0)}));
    Show<GuantletScreen>();
    // The failure has to come first: it leaves the card at 0 attempts and without Go. The purchase
    // that succeeds then brings Go, which would stay on the card and spoil the check for a
    // failure.
    for (const bool fails : {true, false}) {
        ClickButton(TOP_UP, "1");
        ClickOn("confirmBtn");
        ClickOn("confirmBtn");
        ASSERT_TRUE(Shows("LoadingWindow"));
        if (fails) {
            Refuse("AddGauntletAttempts.php");
            TakeReports();
        } else {
            Answer("AddGauntletAttempts.php",
                   R"({"AccountStats": )" + StatsBlock() + R"(, "Gauntlets": [)" + Gauntlet("1", 1, 1) + "]}");
        }
        EXPECT_FALSE(Shows("LoadingWindow"));
        EXPECT_EQ(FindButton(GO, "1") != nullptr, !fails);
    }
}

TEST_F(RaidsAndGauntletsTest, TheGauntletsCropEstimateIsLevelTimesBossesTimesHalfAsMany)
{
    // Half as many means half the number of bosses: 5 * 3 * 1.5 = 22.5, 4 * 3 * 1.5 = 18 and 10 *
    // 4 * 2 = 80. Whole results show without decimals.
    for (const auto& [level, bosses, shown] :
         std::vector<std::tuple<int, int, std::string_view>>{{5, 3, "\"22.5\""}, {4, 3, "\"18\""}, {10, 4, "\"80\""}}) {
        ChangeStats({{"level", level}});
        SetGauntlets(Rows({Gauntlet("1", 1, 1, bosses)}));
        Show<GuantletScreen>();
        EXPECT_TRUE(Shows(shown)) << level << " with " << bosses;
    }
}

TEST_F(RaidsAndGauntletsTest, DuringTheTutorialTheArrowStandsOnlyOverAnOpenFirstCard)
{
    LoadAccount({{"tutorial_complete", 0}, {"level", 5}});
    TutorialManager::Instance().RaidsComplete = true;
    SetRaids(Rows({Raid("1", 1, 1), Raid("2", 1, 1)}));
    Show<RaidsScreen>();
    EXPECT_FALSE(Shows("TutorialArrow")) << "Once the step is done";

    TutorialManager::Instance().RaidsComplete = false;
    Show<RaidsScreen>();
    ClickOn("goBtn");
    ASSERT_TRUE(TutorialManager::Instance().RaidsComplete) << "The note's button marks the step.";
    // The arrow is still up although the note's button has just marked the step. The flag counts
    // when the screen is shown.
    const Rect arrow = Platform::StageView().Find("TutorialArrow")->BoundsIn(Stage::Current());
    const Rect go = FindButton(GO, "1")->BoundsIn(Stage::Current());
    EXPECT_NEAR(arrow.x + arrow.width / 2, go.x + go.width / 2, 1);
    EXPECT_LT(arrow.y, go.y);
    // Two cards are open, and a second arrow would be found under this name.
    EXPECT_FALSE(Platform::StageView().Find("TutorialArrow#2"));
    ClickButton(TOP_UP, "1");
    EXPECT_TRUE(Shows("QuantityWindow")) << "The arrow covers nothing.";

    SetRaids(Rows({Raid("1", 6, 1)}));
    // The note's button set the flag above. Without clearing it the arrow would be missing for
    // that reason, and the check would say nothing about the lock: level 6 against the player's 5.
    TutorialManager::Instance().RaidsComplete = false;
    Show<RaidsScreen>();
    EXPECT_FALSE(Shows("TutorialArrow")) << "A locked card has none";
}

} // namespace

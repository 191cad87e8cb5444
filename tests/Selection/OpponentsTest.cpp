/*
 * Checks the screen that lists opponents: the order of the cards, the pager, the stamina needed
 * for an attack, and recovery when a battle fails to load. Tests set the opponents and the
 * account's statistics first and then show the screen, which builds its cards from them. An
 * opponent's rank also serves as its id here, so a card's button is found by its rank. The last
 * test leaves the screen aside and checks how a long name is cut.
 */
#include "SelectionFixture.h"

#include "game/Content/BattleContent.h"
#include "game/Screens/OpponentsScreen.h"
#include "game/UI/Look.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct OpponentsTest : SelectionFixture
{
    /// Where the opponent's Attack button lies on the stage.
    static Point At(std::string_view id)
    {
        // The point -1, -1 stands for a card that the page does not show. It lies before the
        // places on the stage, so a missing card cannot pass as coming after a shown one.
        const Sprite* button = FindButton("ButtonTextfield", id);
        return button ? Point{button->BoundsIn(Stage::Current()).x, button->BoundsIn(Stage::Current()).y}
                      : Point{-1, -1};
    }
};

TEST_F(OpponentsTest, CardsGoByRankSixAPageAndThePagerTurnsOnlyAsFarAsThereArePages)
{
    // Seven ranks out of order: the six lowest fill the first page and 30 is left alone on the
    // second.
    SetOpponents({12, 3, 7, 20, 15, 9, 30});
    Show<OpponentsScreen>();
    const std::vector<std::string> firstPage{"3", "7", "9", "12", "15", "20"};
    for (std::size_t i = 1; i < firstPage.size(); ++i) {
        const Point before = At(firstPage[i - 1]);
        const Point card = At(firstPage[i]);
        // Reading order: a later card is in a lower row, or further right in the same row.
        EXPECT_TRUE(card.y > before.y || (card.y == before.y && card.x > before.x))
            << "Rank " << firstPage[i] << " comes after rank " << firstPage[i - 1];
    }
    EXPECT_EQ(FindButton("ButtonTextfield", "30"), nullptr);
    EXPECT_EQ(Message("maxPageTF"), "2");

    ClickOn("nextPage");
    EXPECT_NE(FindButton("ButtonTextfield", "30"), nullptr);
    EXPECT_EQ(FindButton("ButtonTextfield", "3"), nullptr);
    ClickOn("nextPage");
    EXPECT_EQ(Message("currPageTF"), "2") << "The last page stays.";
    // From page 2 the first press goes to page 1 and the second has nowhere to go.
    ClickOn("prevPage");
    ClickOn("prevPage");
    EXPECT_EQ(Message("currPageTF"), "1");
    EXPECT_EQ(Sounds(), "PagingBtnClick PagingBtnClick PagingBtnClick PagingBtnClick")
        << "Every press sounds, also one that changes nothing.";
}

TEST_F(OpponentsTest, SixOpponentsOrNoneShowNoPager)
{
    // Six fill one page exactly, and an empty list must still give a screen with its help and back
    // buttons.
    for (const std::vector<int>& ranks : {std::vector<int>{1, 2, 3, 4, 5, 6}, std::vector<int>{}}) {
        SetOpponents(ranks);
        Show<OpponentsScreen>();
        EXPECT_FALSE(Shows("PageIndexer")) << ranks.size() << " opponents";
        EXPECT_TRUE(Shows("HelpBtn"));
        EXPECT_TRUE(Shows("BackArrow"));
    }
}

TEST_F(OpponentsTest, TheRankHeaderKeepsTheRankThatTheAccountHadWhenItWasBuilt)
{
    Show<OpponentsScreen>();
    EXPECT_TRUE(Shows("\"Your rank: \""));
    EXPECT_TRUE(Shows("\"40\""));
    // The rank changes after the screen was built, and the header must go on showing 40.
    ChangeStats({{"rank", 7}});
    EXPECT_TRUE(Shows("\"40\""));
}

TEST_F(OpponentsTest, AnAttackNeedsTenStaminaAndOtherwiseOpensTheStaminaShop)
{
    SetOpponents({3});
    // One stamina short of the ten needed, so the shop opens and no request goes out.
    ChangeStats({{"stamina", 9}});
    Show<OpponentsScreen>();
    ClickButton("ButtonTextfield", "3");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(Shows("StaminaShopWindow"));
    EXPECT_FALSE(IsOpen("SelectBattleData.php"));

    ChangeStats({{"stamina", 10}});
    Show<OpponentsScreen>();
    ClickButton("ButtonTextfield", "3");
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_FALSE(Shows("StaminaShopWindow"));
    EXPECT_EQ(Value(Sent("SelectBattleData.php")), Value(Record{{"id", "100001"}, {"opponentId", "3"}}));
}

TEST_F(OpponentsTest, AFailedLoadClosesTheLoadingWindowAndLeavesThePlayerOnThePageWithTheButtonAnswering)
{
    // Seven opponents put rank 7 alone on page 2, so a failure that rebuilt the screen from its
    // start would show as page 1.
    SetOpponents({1, 2, 3, 4, 5, 6, 7});
    Show<OpponentsScreen>();
    ClickOn("nextPage");
    ClickButton("ButtonTextfield", "7");
    Refuse("SelectBattleData.php");
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_EQ(Message("currPageTF"), "2");

    ClickButton("ButtonTextfield", "7");
    EXPECT_TRUE(IsOpen("SelectBattleData.php")) << "The button answers again.";
    // A reply with no battle in it must end like a failure: the loading window closes and the
    // player stays on the screen.
    Answer("SelectBattleData.php", R"({"UserBattleData": []})");
    EXPECT_FALSE(Shows("LoadingWindow"));
    ClickOn("prevPage");
    EXPECT_EQ(Message("currPageTF"), "1") << "The pager follows the rebuilt cards.";
    EXPECT_TRUE(Shows("OpponentsScreen"));
}

TEST_F(OpponentsTest, ANameTooLongForOneLineKeepsItsLongestStartThatFitsWithDots)
{
    const auto field = New<TextField>();
    field->SetSize(292, 32);
    field->SetFormat(Text("NameFormat").Sized(20).Format());
    for (const std::string name : {"Penny Pincher", "Bartholomew Fitzgerald Whiskerton the Third"}) {
        BattleContent::ShowName(*field, name);
        EXPECT_EQ(field->LineCount(), 1U) << name;
        // A name that fits is left whole, so there is no cut to check.
        if (field->Text() == name)
            continue;
        ASSERT_TRUE(field->Text().ends_with("...")) << field->Text();
        const std::string start = field->Text().substr(0, field->Text().size() - 3);
        EXPECT_TRUE(name.starts_with(start));
        // Shows that the cut was no shorter than needed: one more letter of the name, with the
        // dots put back, must break into a second line.
        field->SetText(name.substr(0, start.size() + 1) + "...");
        EXPECT_GT(field->LineCount(), 1U) << "One letter more would not fit.";
    }
}

} // namespace

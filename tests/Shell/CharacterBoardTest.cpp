/*
 * Checks the panels at the top of the main screen: the character board, the squad bar, and both
 * beside the currency and harvest panels. The helpers at the top read what a panel shows out of
 * its display tree, so the tests compare texts and bar lengths as a player sees them. `BoardTest`
 * works on canned replies and a level table of two rows, `SquadBarTest` adds slots and one friend,
 * and `HudWithStandInTest` places the four panels for a new player. A panel draws itself from the
 * account when built and follows later changes until `RemoveAll`, so the tests load the account
 * first and take each panel down when done.
 */
#include "tests/Support/CannedGameTest.h"
#include "tests/Support/StandInGameTest.h"

#include "engine/Helpers/TextFieldHelper.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/UI/CharacterUI.h"
#include "game/UI/CurrencyUI.h"
#include "game/UI/HarvestTimeUI.h"
#include "game/UI/SquadMembersUI.h"
#include "game/Windows/WindowManager.h"
#include "hosts/Native/CairoGraphics.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

/// The children of these classes, at any depth, in the order of painting.
std::vector<DisplayObject*> PartsOf(const Sprite& panel, std::string_view className)
{
    std::vector<DisplayObject*> parts;
    for (const Ref<DisplayObject>& child : panel.Children()) {
        if (child->ClassName() == className)
            parts.push_back(child.Get());
        // A matching sprite is searched as well, so a part nested in another of the same class is
        // found too, after the one that holds it.
        if (const auto* inner = dynamic_cast<const Sprite*>(child.Get())) {
            const std::vector<DisplayObject*> deeper = PartsOf(*inner, className);
            parts.insert(parts.end(), deeper.begin(), deeper.end());
        }
    }
    return parts;
}

const Clip& Board(const CharacterUI& board)
{
    // `at` throws when the panel has no board, for instance after `RemoveAll`, instead of reading
    // past the end.
    return Cast<Clip>(*PartsOf(board, "CharacterBoard").at(0));
}

/// A bar's numbers, and its length as a share of the whole.
using BarShown = std::pair<std::string, double>;

BarShown Bar(const CharacterUI& board, std::string_view clip, std::string_view numbers, std::string_view bar)
{
    const Sprite& holder = Board(board).Child(clip);
    // The bar is shortened by scaling it, so its horizontal scale is the share itself: 1 is full,
    // 0 is empty. Comparing the pair compares that number exactly.
    return {holder.Field(numbers).Text(), holder.Child(bar).ScaleX()};
}

BarShown Experience(const CharacterUI& board)
{
    return Bar(board, "ExpMc", "expTotalTF", "expBar");
}

std::string NameLine(const CharacterUI& board)
{
    return Board(board).Field("nameTf").Text();
}

bool HasMark(const CharacterUI& board)
{
    // Searches the whole panel, at any depth, so it does not matter which part of the board
    // carries the mark.
    return !PartsOf(board, "ExclamationPoint").empty();
}

/// Level 12 of a table that ends at 13, in the band of ranks 26 to 45, with cat 3.
struct BoardTest : CannedGameTest
{
    BoardTest()
    {
        LoadTexts({{"LvlText", "Lv."},
                   {"RankText", "Rank"},
                   {"CapoText", "Capo"},
                   {"HPText", "HP"},
                   {"STAText", "STA"},
                   {"EXPText", "EXP"},
                   {"MaxText", "MAX"},
                   {"RenameBtnText", "Rename"},
                   {"StatsBtnText", "Stats"},
                   {"RenameConfirmText", "A new name for {0} goldfish?"},
                   {"NotEnoughGoldfishText", "Short of goldfish."},
                   {"SquadMembersText", "Your squad"},
                   {"ConfirmText", "Confirm"},
                   {"EnterNameText", "Your name"}});
        // Two rows are enough: level 12 has a next level to count towards, 13 is the end of the
        // table.
        for (const char* row : {R"({"level": 12, "experience": 5000})", R"({"level": 13, "experience": 6000})"})
            LevelManager::Instance().AddLevel(Json::Parse(row));
        // The only band, so a rank below 26 or above 45 has no title.
        RankRewardsManager::Instance().AddReward(
            Json::Parse(R"({"id": 4, "name_id": "CapoText", "min_rank": 26, "max_rank": 45})"));
        CatsManager::Instance().AddCat(Json::Parse(R"({"id": 3})"));
        // There is no screen in these tests, so the windows open directly on the stage.
        WindowManager::Instance().SetContainer(TheStage());
    }

    Ref<CharacterUI> ShowBoard(const Record& changes = {})
    {
        // The account has to be there before the board is built, since the board fills its fields
        // from it at once.
        LoadAccount(changes);
        return TheStage().AddChild(New<CharacterUI>());
    }
};

TEST_F(BoardTest, ShowsLevelNameRankBarsAndPortrait)
{
    // 30 of 120 gives a share of 0.25. The stamina has a maximum of 0, where a plain division
    // would give no usable length.
    const auto board = ShowBoard({{"health", 30}, {"maxHealth", 120}, {"stamina", 5}, {"maxStamina", 0}});
    EXPECT_EQ(NameLine(*board), "Lv.12 Tom");
    EXPECT_EQ(Board(*board).Field("rankTf").Text(), "Capo");
    EXPECT_EQ(Bar(*board, "healthMc", "totalHealthTF", "healthBar"), BarShown("30/120", 0.25));
    EXPECT_EQ(Bar(*board, "staminaMc", "totaStaminaTF", "staminaBar"), BarShown("5/0", 0))
        << "A maximum of 0 leaves the bar empty.";
    EXPECT_EQ(Experience(*board), BarShown("5400/6000", 0.9)) << "The share of the next level's total.";
    EXPECT_EQ(Board(*board).Child("healthMc").Field("HpTF").Text(), "HP");

    // The portrait lies directly left of the health bar, and holds the cat.
    const Sprite& health = Board(*board).Child("healthMc");
    const auto squares = PartsOf(*board, "ItemBackground");
    ASSERT_EQ(squares.size(), 1U);
    // The square is 75 wide, so starting 75 to the left of the health bar makes its right edge
    // touch the bar's left one, with the tops level.
    EXPECT_EQ(squares[0]->Bounds(), (Rect{health.X() - 75, health.Y(), 75, 75}));
    EXPECT_EQ(PartsOf(*board, "Bitmap").size(), 1U);
    board->RemoveAll();
}

TEST_F(BoardTest, FollowsEveryChangeOfTheStatisticsUntilRemoveAll)
{
    const auto board = ShowBoard({{"unallocatedStats", 0}});
    EXPECT_FALSE(HasMark(*board));

    // One change touches several fields at once. Rank 200 lies outside the band of 26 to 45, so
    // the title must be cleared and not left at its old text.
    ChangeStats({{"level", 13}, {"rank", 200}, {"health", 60}, {"maxHealth", 120}, {"unallocatedStats", 3}});
    EXPECT_EQ(NameLine(*board), "Lv.13 Tom");
    EXPECT_EQ(Board(*board).Field("rankTf").Text(), "") << "No band holds the rank.";
    EXPECT_EQ(Bar(*board, "healthMc", "totalHealthTF", "healthBar"), BarShown("60/120", 0.5));
    ASSERT_TRUE(HasMark(*board));
    const Rect button = Platform::StageView().Find("statsBtn")->BoundsIn(TheStage());
    EXPECT_EQ(PartsOf(*board, "ExclamationPoint")[0]->BoundsIn(TheStage()),
              (Rect{button.Right() - 10, button.y - 25, 20, 50}))
        << "Its middle on the stats button's top right corner.";

    ChangeStats({{"unallocatedStats", 0}, {"health", 150}, {"maxHealth", 120}});
    EXPECT_FALSE(HasMark(*board));
    // The numbers are shown as they are, while the share of 1.25 is cut to 1.
    EXPECT_EQ(Bar(*board, "healthMc", "totalHealthTF", "healthBar"), BarShown("150/120", 1)) << "Within its frame.";
    // On this board a mark does come back, and the count of exactly 1 rules out that marks pile up
    // over several changes.
    ChangeStats({{"unallocatedStats", 2}});
    EXPECT_EQ(PartsOf(*board, "ExclamationPoint").size(), 1U);

    board->RemoveAll();
    // The board is off duty by now: the change must not make it draw anything again.
    ChangeStats({{"level", 14}});
    EXPECT_EQ(board->ChildCount(), 0U);
}

TEST_F(BoardTest, AtTheTopOfTheLevelTableTheExperienceReadsMax)
{
    const auto board = ShowBoard({{"level", 13}, {"experiencePoints", 9000}});
    // Level 13 has no row after it, so there is no total to divide by and the bar is simply full.
    // The two ways of filling the field, building and changing, give different spellings, which
    // the test tells apart.
    EXPECT_EQ(Experience(*board), BarShown("max/max", 1));
    ChangeStats({{"level", 13}, {"experiencePoints", 9100}});
    EXPECT_EQ(Experience(*board), BarShown("MAX/MAX", 1)) << "The locale's word, after a change.";
    // Going back below the top must bring back the numbers and the true share, with nothing left
    // over from the full bar.
    ChangeStats({{"level", 12}, {"experiencePoints", 5400}});
    EXPECT_EQ(Experience(*board), BarShown("5400/6000", 0.9));
    board->RemoveAll();
}

TEST_F(BoardTest, ALongNameShrinksToLieInsideThePlate)
{
    const auto board = ShowBoard({{"name", "WWWWWWWWWWWWWWW"}, {"level", 999}});
    // Held by reference across the later change of level, so the board has to rewrite this same
    // field and not replace it.
    const TextField& line = Board(*board).Field("nameTf");
    // The plate's left edge is the stage's, and its frame begins at 310.
    const auto liesInside = [](const TextField& field) {
        // Measured by the width of the text, not of the field, which may be wider than what it
        // shows.
        return field.X() >= 10 && field.X() + field.TextWidth() <= 310;
    };
    EXPECT_EQ(line.Text(), "Lv.999 WWWWWWWWWWWWWWW");
    // A size under 22 proves that the line was made smaller, and not merely cut off or wrapped.
    EXPECT_LT(*line.Format().size, 22);
    EXPECT_TRUE(liesInside(line)) << line.X() << " + " << line.TextWidth();
    EXPECT_TRUE(liesInside(Board(*board).Field("rankTf")));

    // One more digit makes the line longer again, so the fitting has to be repeated at each change
    // and not just when the board is built.
    ChangeStats({{"level", 1000}});
    EXPECT_TRUE(liesInside(line)) << line.X() << " + " << line.TextWidth();
    EXPECT_EQ(line.LineCount(), 1U);
    board->RemoveAll();
}

TEST_F(BoardTest, ARenameCostsSevenHundredAndFiftyGoldfish)
{
    // Both sides of the price: exactly 750 is enough and leads to the question, one less leads to
    // the notice.
    const std::pair<int, std::string> cases[] = {{750, "A new name for 750 goldfish?"}, {749, "Short of goldfish."}};
    for (const auto& [goldfish, shown] : cases) {
        const auto board = ShowBoard({{"goldFish", goldfish}});
        ClickOn("renameBtn");
        Host().Wait(500);
        EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U) << goldfish;
        EXPECT_TRUE(Shows("\"" + shown + "\"")) << goldfish;
        ClickOn("closeBtn");
        // Taken down before the next round builds its own board, so that `renameBtn` names one
        // button only.
        board->RemoveAll();
    }
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
    // Opening and closing the windows must not have sent a request; a rename starts only once a
    // name is confirmed.
    EXPECT_FALSE(IsOpen("AccountRename.php"));
}

TEST_F(BoardTest, TheRenameGoesThroughTheNameWindowAndRewritesTheNameLine)
{
    const auto board = ShowBoard({{"goldFish", 750}});
    ClickOn("renameBtn");
    Host().Wait(500);
    // The first confirmation accepts the price and brings up the name window; the one after the
    // typing sends the name.
    ClickOn("confirmBtn");
    Host().Wait(500);
    // The click gives the field the focus, without which the typed text would have nowhere to go.
    ClickOn("nameInputTf");
    Host().Send(Input::Text{"Whiskers McGee"});
    ClickOn("confirmBtn");
    EXPECT_EQ(Sent("CheckDuplicateName.php"), (Record{{"name", "Whiskers McGee"}}));
    // A reply of 0 means that the name is free, and lets the rename itself go out.
    Answer("CheckDuplicateName.php", "0");

    EXPECT_EQ(Sent("AccountRename.php"), (Record{{"id", "100001"}, {"token", "tok"}, {"name", "Whiskers McGee"}}));
    // The old name stays until the server has agreed: the board follows the account, not what was
    // typed.
    EXPECT_EQ(NameLine(*board), "Lv.12 Tom");
    Answer("AccountRename.php", AccountReply({{"name", "Whiskers McGee"}, {"goldFish", 0}}));
    EXPECT_EQ(NameLine(*board), "Lv.12 Whiskers McGee");
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
    board->RemoveAll();
}

/// Slots 3, 1 and 2, of which friend 7 fills slot 2.
struct SquadBarTest : BoardTest
{
    SquadBarTest()
    {
        LoadAccount();
        SquadMembersManager& squad = SquadMembersManager::Instance();
        // Out of order on purpose, so that a bar which merely kept the table's order would fail.
        for (const char* slot :
             {R"({"id": "3", "cost": 600})", R"({"id": "1", "cost": 50})", R"({"id": "2", "cost": 250})"})
            squad.AddSquadMembersUnlockInfo(Json::Parse(slot));
        // The friend is tied to the slot by `unlockInfo_id`, not by its own id 7, and so belongs
        // in the second square.
        squad.AddSquadMember(Json::Parse(R"({"id": "7", "name": "Biscuit", "cat_idFK": 3, "unlockInfo_id": 2})"));
    }

    /// Each square's button: its id, its place, and whether it holds a plus button.
    static std::vector<std::string> Squares(const SquadMembersUI& bar)
    {
        std::vector<std::string> squares;
        for (DisplayObject* found : PartsOf(bar, "SpriteAsButton")) {
            const auto& button = Cast<SpriteAsButton>(*found);
            // The place is read from the button's first child, as the button itself does not carry
            // the square's offset. The casts drop fractions, so a square gives a line such as "2
            // at 75,0 filled".
            const Rect place = button.ChildAt(0).Bounds();
            const bool isFree = !PartsOf(button, "PlusButton").empty();
            squares.push_back(button.ID() + " at " + std::to_string(static_cast<int>(place.x)) + "," +
                              std::to_string(static_cast<int>(place.y)) + (isFree ? " free" : " filled"));
        }
        return squares;
    }
};

TEST_F(SquadBarTest, LaysTheSlotsOutInTheOrderOfTheirIds)
{
    const auto bar = TheStage().AddChild(New<SquadMembersUI>());
    // Away from the origin, to show that the places checked below are the bar's own and do not
    // move with it.
    bar->SetPosition(330, 76);
    Host().Wait(0);
    Shot("squad");
    EXPECT_THAT(Squares(*bar), ElementsAre("1 at 0,0 free", "2 at 75,0 filled", "3 at 150,0 free"));
    EXPECT_EQ(PartsOf(*bar, "Bitmap").size(), 1U);
    EXPECT_EQ(PartsOf(*bar, "Bitmap")[0]->BoundsIn(*bar), (Rect{75, 0, 75, 75})) << "The cat fills its square.";

    const std::vector<DisplayObject*> titles = PartsOf(*bar, "TextField");
    ASSERT_EQ(titles.size(), 1U);
    const Rect title = titles[0]->Bounds();
    EXPECT_EQ(Cast<TextField>(*titles[0]).Text(), "Your squad");
    // Three squares of 75 make a row of 225, and half of that is 112.5.
    EXPECT_DOUBLE_EQ(title.x + title.width / 2, 112.5) << "Centred on the row,";
    EXPECT_DOUBLE_EQ(title.y + title.height / 2, 0) << "its middle on the row's top edge.";
    EXPECT_FALSE(titles[0]->TakesPointer()) << "The squares under it take the clicks.";

    // The slot table is the manager's own, and now in descending order.
    std::vector<std::string> ids;
    // Building the bar sorts the shared table in place, so other code that reads it afterwards
    // finds the slots in that new order.
    for (const auto& slot : SquadMembersManager::Instance().UnlockInfo())
        ids.push_back(slot->ID());
    EXPECT_THAT(ids, ElementsAre("3", "2", "1"));
    bar->RemoveAll();
    EXPECT_EQ(bar->ChildCount(), 0U);
}

TEST_F(SquadBarTest, AnEmptySlotTableShowsOnlyTheTitle)
{
    // Clears the manager's table itself, through the reference that it returns, before the bar is
    // built.
    SquadMembersManager::Instance().UnlockInfo().clear();
    const auto bar = TheStage().AddChild(New<SquadMembersUI>());
    EXPECT_THAT(Squares(*bar), IsEmpty());
    EXPECT_EQ(PartsOf(*bar, "TextField").size(), 1U);
    bar->RemoveAll();
}

/// The four panels on the stand-in's new player, where the main screen puts them.
struct HudWithStandInTest : StandInGameTest
{
    HudWithStandInTest() { WindowManager::Instance().SetContainer(TheStage()); }

    void Place()
    {
        TheStage().AddChild(Clip::Create("GamePlayingBG"));
        currency = TheStage().AddChild(New<CurrencyUI>());
        board = TheStage().AddChild(New<CharacterUI>());
        // The order of the steps matters: the board is placed by the currency panel's height, the
        // squad bar by that panel too, and the harvest panel by the squad bar's width and
        // position.
        board->SetPosition(0, currency->Height());
        squad = TheStage().AddChild(New<SquadMembersUI>());
        // 480 is the middle of the stage, which is 960 wide, so the bar is centred whatever number
        // of slots it has.
        squad->SetPosition(480 - squad->Width() / 2, currency->Y() + currency->Height() + 20);
        harvest = TheStage().AddChild(New<HarvestTimeUI>());
        harvest->SetPosition(squad->X() + squad->Width() + harvest->Width() / 2, squad->Y());
    }

    ~HudWithStandInTest() override
    {
        for (IRemovable* panel :
             std::initializer_list<IRemovable*>{currency.Get(), board.Get(), squad.Get(), harvest.Get()})
            if (panel)
                panel->RemoveAll();
    }

    Ref<CurrencyUI> currency;
    Ref<CharacterUI> board;
    Ref<SquadMembersUI> squad;
    Ref<HarvestTimeUI> harvest;
};

TEST_F(HudWithStandInTest, ShowsTheNewPlayerWithEverySlotFree)
{
    Place();
    Host().Wait(500);
    Shot("hud");
    EXPECT_EQ(NameLine(*board), "Lv.1 Tom Tabby");
    EXPECT_EQ(Board(*board).Field("rankTf").Text(), "Stray");
    EXPECT_EQ(Experience(*board).first, "0/60");
    // The new player has a fourth slot, at 3 * 75 = 225.
    EXPECT_THAT(SquadBarTest::Squares(*squad),
                ElementsAre("1 at 0,0 free", "2 at 75,0 free", "3 at 150,0 free", "4 at 225,0 free"));

    ClickOn("renameBtn");
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U) << "A notice: 300 goldfish do not pay for it.";
    // The notice is decided on the client alone, so no request may have gone out.
    EXPECT_THAT(TakePaths(), IsEmpty());
}

TEST_F(HudWithStandInTest, AFifteenLetterNameAndNineDigitAmountsFitTheirFrames)
{
    AccountManager& accounts = AccountManager::Instance();
    const BosswickAccount& was = *accounts.Account();
    // Same account in all but the name, which has 15 characters with its space. The old one is
    // read through `was` while the arguments are built; once the new one is in its place, `was`
    // must not be used again.
    accounts.Account(New<BosswickAccount>(was.ID(), "Maxwell Mcwhisk", was.LastLogin(), was.Token(), was.CatID(),
                                          was.PetID(), true, was.Stats(), was.Jail()));
    Place();
    Record most{{"goldFish", 999999999},
                {"purrweed", 999999999},
                {"cash", 999999999},
                {"paymentTime", "2026-03-10 13:00:00"},
                {"level", 99},
                {"experiencePoints", 999999998},
                {"health", 999999999},
                {"maxHealth", 999999999},
                {"stamina", 999999999},
                {"maxStamina", 999999999},
                {"attack", 1},
                {"defense", 1},
                {"unallocatedStats", 3},
                {"rank", 1},
                {"rank_rewards_time", "2026-03-10 13:00:00"}};
    // Sent after the panels are built, so the long amounts go through their updates and not
    // through their first drawing.
    accounts.ChangeStats(List{most});
    Host().Wait(1500);
    Shot("hud-longest");

    std::vector<const TextField*> fields;
    // The squad bar is left out: its title is not set in a frame.
    for (const Sprite* panel : std::initializer_list<const Sprite*>{currency.Get(), board.Get(), harvest.Get()})
        for (DisplayObject* field : PartsOf(*panel, "TextField"))
            fields.push_back(&Cast<TextField>(*field));
    // Guards the loop below, which would pass without checking anything if no fields were found.
    ASSERT_GT(fields.size(), 15U);
    for (const TextField* field : fields) {
        // The room for text is the field's width less the padding on both sides; the tiny extra
        // allows for rounding.
        EXPECT_LE(field->TextWidth(), field->Width() - 2 * TextField::PADDING + 1e-6)
            << field->Name() << ": " << field->Text();
        // Needed beside the width: a text that wrapped would be narrow enough, yet spill out of
        // its frame downwards.
        EXPECT_EQ(field->LineCount(), 1U) << field->Name();
    }
    EXPECT_EQ(NameLine(*board), "Lv.99 Maxwell Mcwhisk");
    EXPECT_LE(Board(*board).Field("nameTf").Bounds().Right(), 320);
}

} // namespace

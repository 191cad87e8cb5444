/*
 * Checks the bottom and left button bars: where buttons and labels lie, what a click opens, and
 * when exclamation marks show. The bars build themselves from static tables, so `Wire` can point a
 * button at a small test screen or window, and the constructor can give each label its button's
 * own name as text. `Claimable` sets up rewards, mail and farm so that each has something waiting
 * or not; the marks are decided from that when a bar is built, and can later only be taken away by
 * an event. Two tests press buttons during a screen change, when one change must not start
 * another.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/MailManager.h"
#include "game/Screens/GameScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "game/UI/BottomButtonsUI.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/Windows/Window.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

/// A screen that a bottom button leads to, which counts how often it is built.
struct Destination : GameScreen
{
    Destination() { ++built; }
    // Static, because the tests never hold the screens that the buttons build. It outlives a test,
    // so the fixture sets it back to 0.
    static inline int built = 0;
};

/// A screen with nothing but the bottom bar.
struct BarScreen : GameScreen
{
    BarScreen() { bar = AddChild(New<BottomButtonsUI>()); }
    void unload() override
    {
        // The bar is taken down first, while the screen that owns it is still whole.
        bar->RemoveAll();
        GameScreen::unload();
    }
    Ref<BottomButtonsUI> bar;
};

/// A window that covers the stage.
struct Pane : BosswickCom::Window
{
    Pane() { AddChild(Clip::Create("BlackBG")); }
};

/// The driver's target for a visible text.
std::string Quoted(std::string_view text)
{
    // The quotes set a text apart from a name: `Find("x")` looks for an object named x,
    // `Find("\"x\"")` for one that shows the text x.
    return std::string(1, '"').append(text).append(1, '"');
}

struct ButtonBarsTest : CannedGameTest
{
    ButtonBarsTest()
    {
        std::vector<std::pair<std::string, std::string>> labels;
        // Each label key is given the button's name as its text, so a test can find the label of
        // any row with `Quoted(row.name)`, without knowing the real wording.
        for (const auto& row : BottomButtonsUI::Table())
            labels.emplace_back(row.labelKey, row.name);
        for (const auto& row : LeftButtonsUI::Table())
            labels.emplace_back(row.labelKey, row.name);
        LoadTexts(labels);
        LoadAccount();
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        // The click sound is registered by name, and `Sounds()` reports it under that name.
        AudioManager::Instance().addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
        Destination::built = 0;
    }

    /// Gives a button of the bar something to open.
    template <class Bar>
    static void Wire(std::string_view name, typename Bar::Opens opens)
    {
        // By reference, since the bars read this same table. The tests wire a button before they
        // build the bar that is to use it. A name that is in no row changes nothing.
        for (auto& row : Bar::Table())
            if (row.name == name)
                row.opens = opens;
    }

    /// Where the marks lie in the bar.
    static std::vector<Rect> Marks(const Sprite& bar)
    {
        std::vector<Rect> marks;
        // Only direct children are looked at, in the order in which the bar added them; the places
        // are the bar's own, not the stage's.
        for (const Ref<DisplayObject>& child : bar.Children())
            if (child->ClassName() == "ExclamationPoint")
                marks.push_back(child->Bounds());
        return marks;
    }

    /// A click that reaches the button however the screen stands, as one could while a screen rolls in.
    static void Press(std::string_view name)
    {
        DisplayObject& button = *Platform::StageView().Find(name);
        // Sent straight to the button, past the search for what lies under the pointer. The point
        // is one pixel inside the button's corner, wherever the roll has carried it.
        button.Dispatch(PointerEvent(Events::CLICK, button.ToStage({1, 1})));
    }

    static void ShowFirst(IGameScreen& screen)
    {
        // The scene manager gets a fresh container on the stage before its first screen, which is
        // then shown without a roll.
        ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
        ScreenManager::Instance().changeScene(screen);
    }

    static void Claimable(bool rewards, bool mail, bool farm)
    {
        // The account's amount is fixed at 9, so a goal of 5 is reached and a goal of 50 is not.
        const std::string goal = rewards ? "5" : "50";
        DailyRewardsManager::Instance().ResetRewards(Json::Parse(
            R"([{"id": "1", "name_id": "Task", "type": "fights", "cashAmt": 100, "purrweedAmt": 20, "goldFishAmt": 1,
                 "completeAmt": ")" +
            goal + R"(", "accountAmount": "9"}])"));
        // There is one letter in either case; only its type decides. A potion earns the mark, a
        // weapon does not.
        MailManager::Instance().ResetMail(List{Record{{"sender_id", "7"},
                                                      {"senderName", "Kit"},
                                                      {"senderCatId", "4"},
                                                      {"item_id", 1},
                                                      {"itemNameID", "StaminaPotionText"},
                                                      {"type", mail ? "Potion" : "Weapon"},
                                                      {"amount", "5"},
                                                      {"expireDate", "2026-05-09 12:00:00"}}});
        // Tools are added one by one, unlike the rewards and mail, which are replaced as a whole.
        // Without this, an affordable tool from an earlier call would keep the farm's mark alive.
        FarmManager::Instance().RemoveAllItems();
        // Only the cost differs between the cases: the tool asks for 300 or for 3000, and its
        // level, 12, is the same in both.
        FarmManager::Instance().AddFarmTool(Record{{"id", 1},
                                                   {"name_id", "ToolText"},
                                                   {"production_amount", 10},
                                                   {"cost", farm ? 300 : 3000},
                                                   {"lvlUnlocked", 12},
                                                   {"cooldown_cost", 5},
                                                   {"owned", 1},
                                                   {"coolDown", nullptr}});
    }
};

TEST_F(ButtonBarsTest, TheBottomBarIsOneRowOfLabelledButtons)
{
    const auto bar = TheStage().AddChild(New<BottomButtonsUI>());
    bar->SetPosition(222, 546);
    // The running left edge on the stage: 222, then 304, then 386, as each button is 72 wide with
    // a gap of 10.
    double x = 222;
    for (const auto& row : BottomButtonsUI::Table()) {
        SCOPED_TRACE(row.name);
        const DisplayObject& button = *Platform::StageView().Find(row.name);
        EXPECT_EQ(button.ClassName(), row.clip);
        EXPECT_EQ(bar->GetButtonRect(TheStage(), row.name), (Rect{x, 546, 72, 72}));
        x += 82;

        // The label is centred under the button, its middle on the button's bottom edge.
        const Rect label = Platform::StageView().Find(Quoted(row.name))->BoundsIn(*bar);
        // 36 is half the button's width. Both sides are in the bar's coordinates, so the bar's own
        // position does not matter.
        EXPECT_DOUBLE_EQ(label.x + label.width / 2, button.X() + 36);
        EXPECT_DOUBLE_EQ(label.y + label.height / 2, 72);
    }
    // A button that belongs to the other bar has no place here, and the answer is empty rather
    // than a zero rectangle.
    EXPECT_EQ(bar->GetButtonRect(*bar, LeftButtonsUI::MAIL_BTN), std::nullopt);
}

TEST_F(ButtonBarsTest, TheLeftBarHasTwoColumnsAndPlacesOnlyTheFirstForTheTutorial)
{
    const auto bar = TheStage().AddChild(New<LeftButtonsUI>());
    // Measured instead of written down, because the height of a label depends on the font.
    const auto labelBottom = [&](std::string_view name) {
        const Rect label = Platform::StageView().Find(Quoted(name))->Bounds();
        return label.y + label.height;
    };
    // Each button in a column starts 5 pixels below the label of the one above it; the second
    // column starts at x 108.
    const std::map<std::string_view, Point> places{
        {LeftButtonsUI::REWARDS_BTN, {0, 0}},
        {LeftButtonsUI::CHECK_IN_BTN, {0, labelBottom(LeftButtonsUI::REWARDS_BTN) + 5}},
        {LeftButtonsUI::STA_SHOP__BTN, {0, labelBottom(LeftButtonsUI::CHECK_IN_BTN) + 5}},
        {LeftButtonsUI::LOTTERY_BTN, {0, labelBottom(LeftButtonsUI::STA_SHOP__BTN) + 5}},
        {LeftButtonsUI::NEWS_BTN, {108, 0}},
        {LeftButtonsUI::MAIL_BTN, {108, labelBottom(LeftButtonsUI::NEWS_BTN) + 5}},
    };
    for (const auto& row : LeftButtonsUI::Table()) {
        SCOPED_TRACE(row.name);
        // A wired button lies inside its SpriteAsButton, so it is found as a player would find it.
        const DisplayObject& button = *Platform::StageView().Find(row.name);
        EXPECT_EQ(button.ClassName(), row.clip);
        EXPECT_EQ(button.ToStage({0, 0}), places.at(row.name));
        // The news and mail buttons of the second column are shown but report no rectangle.
        const bool isPlaced = row.name != LeftButtonsUI::NEWS_BTN && row.name != LeftButtonsUI::MAIL_BTN;
        EXPECT_EQ(bar->GetButtonRect(*bar, row.name).has_value(), isPlaced);
    }
    EXPECT_EQ(bar->GetButtonRect(TheStage(), LeftButtonsUI::LOTTERY_BTN),
              (Rect{0, places.at(LeftButtonsUI::LOTTERY_BTN).y, 72, 72}));
    EXPECT_EQ(bar->GetButtonRect(*bar, BottomButtonsUI::PETS_BTN), std::nullopt);
}

TEST_F(ButtonBarsTest, ABottomButtonChangesScreenOnceAndLeavesTheBarDead)
{
    Wire<BottomButtonsUI>(BottomButtonsUI::RAIDS_BTN, &ScreenChange::RollOverTo<Destination>);
    // Both buttons are wired, so that a second press on another button would also build a screen
    // if the bar were still live.
    Wire<BottomButtonsUI>(BottomButtonsUI::BATTLE_BTN, &ScreenChange::RollOverTo<Destination>);
    ShowFirst(*New<BarScreen>());

    ClickOn(BottomButtonsUI::RAIDS_BTN);
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_EQ(Destination::built, 1);
    // `Press` is needed here, as the screen is already moving and an ordinary click might miss the
    // buttons.
    Press(BottomButtonsUI::BATTLE_BTN);
    Press(BottomButtonsUI::RAIDS_BTN);
    // The silence shows that the clicks were ignored by the bar itself, not merely refused by the
    // screen change.
    EXPECT_EQ(Sounds(), "");
    EXPECT_EQ(Destination::built, 1);
    Host().Wait(1000);
    EXPECT_NE(dynamic_cast<Destination*>(ScreenManager::Instance().CurrentScene()), nullptr);
}

TEST_F(ButtonBarsTest, AClickWhileTheBarsScreenRollsInLeavesItLiveAndInCharge)
{
    Wire<BottomButtonsUI>(BottomButtonsUI::RAIDS_BTN, &ScreenChange::RollOverTo<Destination>);
    ShowFirst(*New<Destination>());
    // The screen just shown has counted itself, so the count starts again from here.
    Destination::built = 0;
    ASSERT_TRUE(ScreenChange::RollOverTo<BarScreen>());
    // Partway through: the roll is still under way at 600 ms, and over after the 400 ms waited
    // further down.
    Host().Wait(600);

    Press(BottomButtonsUI::RAIDS_BTN);
    EXPECT_EQ(Destination::built, 0) << "A refused change builds no screen.";
    const auto pane = New<Pane>();
    WindowManager::Instance().CreateWindow(*pane);
    // The window's parent tells which screen is in charge of windows, so a refused change must not
    // have handed that over.
    EXPECT_NE(dynamic_cast<BarScreen*>(pane->Parent()), nullptr) << "The screen that stays shows the windows.";
    WindowManager::Instance().RemoveWindow(*pane);
    Host().Wait(400);
    EXPECT_FALSE(ScreenManager::Instance().InTransition());
    // The bar must have survived the refused press: the same button now works, and builds exactly
    // one screen.
    ClickOn(BottomButtonsUI::RAIDS_BTN);
    EXPECT_EQ(Destination::built, 1);
}

TEST_F(ButtonBarsTest, EachClickOfALeftButtonOpensANewWindow)
{
    Wire<LeftButtonsUI>(LeftButtonsUI::CHECK_IN_BTN, &OpenWindow<Pane>);
    // The windows need a screen to hold them, so one is shown before the bar goes on top of it.
    ShowFirst(*New<Destination>());
    const auto bar = TheStage().AddChild(New<LeftButtonsUI>());
    ClickOn(LeftButtonsUI::CHECK_IN_BTN);
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U);

    // The bar lies above the screen that holds the windows, so it takes a second click.
    ClickOn(LeftButtonsUI::CHECK_IN_BTN);
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 2U);
    bar->RemoveAll();
}

struct MarkCase
{
    bool rewards;
    bool mail;
    bool farm;
};

TEST_F(ButtonBarsTest, MarksShowWhatWaitsWhenTheBarsAreBuilt)
{
    for (const MarkCase& test : {MarkCase{true, true, true}, MarkCase{false, true, false}, MarkCase{true, false, true},
                                 MarkCase{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << test.rewards << test.mail << test.farm);
        // Comes before the bars are built, because building is the moment at which they decide on
        // their marks.
        Claimable(test.rewards, test.mail, test.farm);
        const auto left = TheStage().AddChild(New<LeftButtonsUI>());
        const auto bottom = TheStage().AddChild(New<BottomButtonsUI>());

        std::vector<Rect> leftMarks;
        // The mark is 20 by 50: its middle lies on the button's right edge, at 62 + 10 = 72, and
        // its foot on the bottom edge, at 22 + 50 = 72. The rewards button sits at the origin, so
        // nothing is added.
        if (test.rewards)
            leftMarks.push_back({72 - 10, 72 - 50, 20, 50});
        if (test.mail) {
            const DisplayObject& mail = *Platform::StageView().Find(LeftButtonsUI::MAIL_BTN);
            // The same offsets, 62 and 22, counted from the mail button. It comes second because
            // the bar adds the rewards mark first.
            leftMarks.push_back({mail.X() + 62, mail.Y() + 22, 20, 50});
        }
        EXPECT_EQ(Marks(*left), leftMarks);
        const double farmRight = Platform::StageView().Find(BottomButtonsUI::FARM__BTN)->BoundsIn(*bottom).x + 72;
        // The farm's mark is half as large, 10 by 25, and lies inside the button's top right
        // corner: its right edge is the button's.
        const std::vector<Rect> farmMarks{{farmRight - 10, 0, 10, 25}};
        EXPECT_EQ(Marks(*bottom), test.farm ? farmMarks : std::vector<Rect>{});
        left->RemoveAll();
        bottom->RemoveAll();
        // Clears the stage for the next case, so that `Find` meets the new bars and not the old
        // ones.
        TheStage().RemoveChildren();
    }
}

TEST_F(ButtonBarsTest, RemoveExclamationTakesOffOnlyTheMarksWhoseReasonHasGone)
{
    Claimable(true, true, false);
    const auto left = TheStage().AddChild(New<LeftButtonsUI>());
    // Index 1 is the mail mark, after the rewards mark. Its rectangle is kept to prove later that
    // it stayed in place.
    const Rect mailMark = Marks(*left)[1];

    EventManager::StaticDispatchEvent(LeftButtonsUI::REMOVE_EXCLAMATION);
    EXPECT_EQ(Marks(*left).size(), 2U) << "Both still hold.";

    Claimable(false, true, false);
    EventManager::StaticDispatchEvent(LeftButtonsUI::REMOVE_EXCLAMATION);
    EXPECT_THAT(Marks(*left), ElementsAre(mailMark));

    // The two reasons swap: mail goes and the rewards are back. The event may only take marks off,
    // so the rewards mark, already gone, stays away until a new bar is built.
    Claimable(true, false, false);
    EventManager::StaticDispatchEvent(LeftButtonsUI::REMOVE_EXCLAMATION);
    EXPECT_THAT(Marks(*left), IsEmpty()) << "No mark comes back.";

    left->RemoveAll();
    Claimable(false, false, false);
    // Sent once more after `RemoveAll`: a bar that still listened would be working on marks it no
    // longer has, and the log must stay empty.
    EventManager::StaticDispatchEvent(LeftButtonsUI::REMOVE_EXCLAMATION);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace

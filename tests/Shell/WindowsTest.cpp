/*
 * Drives the game's windows as a player would, with clicks and keys, and checks what is seen,
 * heard and sent. Windows open through the window manager, which puts them on the current screen
 * and keeps its own list of those open. The confirm and quantity windows answer through a payload
 * callback, whose payload ends up as text in Trail, while Sounds gives the effects played. Reading
 * either record empties it, so a check sees just what came since the last reading. With several
 * windows open, a click by name reaches the one on top.
 */
#include "WindowsFixture.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/LoadingWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/QuantityWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/Keyboard.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

#include <limits>
#include <tuple>

namespace {

using namespace BosswickCom;
using namespace Tests;

struct WindowsTest : WindowsFixture
{
    static WindowManager& Windows() { return WindowManager::Instance(); }
    static std::string Shown(std::string_view target)
    {
        return Cast<TextField>(*Platform::StageView().Find(target)).Text();
    }

    /// A callback that writes what the payload holds.
    PayloadCallback Answer()
    {
        // The callback captures this and is not tied to an owner, so it must not be called after
        // the test object has gone.
        return PayloadCallback::Unowned([this](const Payload& payload) { Write("sent " + Json::Write(payload)); });
    }

    Ref<QuantityWindow> OpenQuantity(std::uint32_t initial = 0)
    {
        // The maximum is 20, and the payload is what the window sends back with the chosen
        // quantity added.
        return Open<QuantityWindow>(Payload{{"id", "100001"}, {"petId", 4}}, 20, Answer(), initial);
    }

    /// Types into the quantity entry in place of what it holds, as one edit.
    void Enter(std::string_view text)
    {
        ClickOn("qtyInputTf");
        // Selecting everything first makes the next input replace the old text; otherwise "35"
        // would be added to the "20" already there.
        Host().Send(Input::KeyDown{Key::SelectAll});
        // An empty string cannot be typed, so clearing the entry is sent as a Backspace on the
        // selection.
        Host().Send(text.empty() ? Input::Any{Input::KeyDown{Key::Backspace}} : Input::Text{std::string(text)});
    }
    static bool IsTyping() { return Keyboard::Current().Focus() != nullptr; }
};

TEST_F(WindowsTest, WindowsStackNewestOnTopAndFadeIn)
{
    const auto notice = Open<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT));
    Shot("notice");
    const auto confirm = New<ConfirmWindow>(Text(Strings::CONFIRM_TEXT), Payload{}, Answer());
    // Opened without the fixture's wait, so that the fade can be looked at from its first moment.
    Windows().CreateWindow(*confirm);
    EXPECT_EQ(confirm->Alpha(), 0);
    Host().Wait(250);
    // A quadratic ease-out gives 1 - (1 - 0.5)² = 0.75 at the halfway point, where a linear fade
    // would give 0.5.
    EXPECT_DOUBLE_EQ(confirm->Alpha(), 0.75) << "Half the time, eased out.";
    Host().Wait(250);
    EXPECT_EQ(confirm->Alpha(), 1);
    // The last child is painted last, so this is what puts the newest window in front.
    EXPECT_EQ(&screen->ChildAt(screen->ChildCount() - 1), confirm.Get());
    EXPECT_EQ(Windows().OpenCount(), 2U);

    ClickOn("closeBtn");
    EXPECT_FALSE(confirm->Parent());
    EXPECT_EQ(confirm->ChildCount(), 0U) << "Torn down.";
    EXPECT_TRUE(Shows("\"You're short of cash. Sell some purrweed or win a fight.\""));
    ClickOn("closeBtn");
    EXPECT_EQ(Windows().OpenCount(), 0U);
    EXPECT_EQ(Sounds(), "CloseButtonClick CloseButtonClick");
    EXPECT_EQ(Trail(), "");
}

/// A page hands the game all that came between two frames at once: the first click closes the top window, and the
/// second finds the one beneath.
TEST_F(WindowsTest, AQuickSecondClickReachesTheWindowBeneath)
{
    const auto notice = Open<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT));
    // The point has to be taken while this button is still uncovered, because Aim raises an error
    // for a target that lies under another window.
    const Point beneath = Platform::StageView().Aim("closeBtn");
    Open<HelpWindow>(Text(Strings::RAIDS_HELP_TEXT));
    const Point top = Platform::StageView().Aim("closeBtn");
    // If both buttons were at the same point, two clicks there would not show which window each
    // one was meant for.
    ASSERT_NE(top, beneath);
    EXPECT_THAT(ErrorOf([] { Platform::StageView().Aim("closeBtn#2"); }), testing::HasSubstr("covered"));

    for (const Point point : {top, beneath}) {
        // The events go straight to the loop, both clicks before the game gets a turn, so the
        // second is already waiting when the first closes the top window.
        Host().Loop().Send(Input::PointerMove{TheStage().ToScreen(point)});
        Host().Loop().Send(Input::PointerDown());
        Host().Loop().Send(Input::PointerUp());
    }
    Host().Stall(0);
    EXPECT_EQ(Windows().OpenCount(), 0U);
    EXPECT_FALSE(notice->Parent());
    EXPECT_EQ(Sounds(), "HelpButtonClick CloseButtonClick CloseButtonClick");
}

TEST_F(WindowsTest, RemovingAWindowThatIsNotOpenDoesNothing)
{
    const auto open = Open<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT));
    const auto never = New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT));
    // The window is on the screen but was not opened through the manager, which shows that
    // RemoveWindow goes by its own list and not by the parent.
    screen->AddChild(*never);
    Windows().RemoveWindow(*never);
    EXPECT_EQ(never->Parent(), screen.Get());
    EXPECT_NE(never->ChildCount(), 0U);
    Windows().RemoveWindow(*open);
    // A second removal of the same window must leave the count at 0 and not take it below.
    Windows().RemoveWindow(*open);
    EXPECT_EQ(Windows().OpenCount(), 0U);
}

TEST_F(WindowsTest, WindowsStillOpenWhenTheirScreenGoesAreTornDown)
{
    {
        const auto notice = Open<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT));
        // Held weakly on purpose: once the manager and the screen let go of the window, nothing
        // else keeps it alive, and the reference turns empty.
        const Weak<LoadingWindow> loading = LoadingWindow::Open();
        const auto next = New<Screen>();
        ScreenManager::Instance().changeScene(*next);
        EXPECT_EQ(Windows().OpenCount(), 0U);
        EXPECT_FALSE(notice->Parent());
        EXPECT_EQ(notice->ChildCount(), 0U);
        EXPECT_FALSE(loading);

        // A window that was torn down can still be opened again; it has no content left, but it
        // gets a parent and a place in the list.
        Windows().CreateWindow(*notice);
        EXPECT_EQ(notice->Parent(), next.Get()) << "The new screen is the container.";
        Windows().RemoveWindow(*notice);
    }
    // The block above has ended, so the test's references to the old run's windows are gone before
    // the new run starts. Restart does not call Launch, which leaves the new run without a scene
    // container.
    Restart();
    EXPECT_EQ(ErrorOf([] { Windows().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT))); }),
              "Need to set Container before Creating Window");
}

TEST_F(WindowsTest, ConfirmHandsThePayloadBackOnce)
{
    Open<ConfirmWindow>(Text(Strings::BUY_POTION_CONFIRM_TEXT).Filled({30, 123456789}),
                        Payload{{"id", "100001"}, {"potionId", 2}}, Answer());
    Shot("confirm");
    EXPECT_EQ(Shown("confirmTf"), "Restore up to 30 stamina for 123456789 goldfish?");
    EXPECT_EQ(Shown("tf"), "Confirm");
    // The point is kept because the first click closes the window, after which the button could no
    // longer be found by name for the second one.
    const Point button = Platform::StageView().Aim("confirmBtn");
    Host().Click(button);
    Host().Click(button);
    EXPECT_EQ(Trail(), R"(sent {"id":"100001","potionId":2})");
    EXPECT_EQ(Sounds(), "ConfirmBtnClicked");
    EXPECT_EQ(Windows().OpenCount(), 0U);
}

TEST_F(WindowsTest, ClosingCancelsWithoutAWord)
{
    Open<ConfirmWindow>(Text(Strings::BUY_POTION_CONFIRM_TEXT), Payload{}, Answer());
    OpenQuantity();
    // The quantity window was opened last and closes first, then the confirm window beneath it.
    for (int window = 0; window < 2; ++window)
        ClickOn("closeBtn");
    EXPECT_EQ(Windows().OpenCount(), 0U);
    EXPECT_EQ(Sounds(), "CloseButtonClick CloseButtonClick");
    EXPECT_EQ(Trail(), "");
}

TEST_F(WindowsTest, TheQuantityStaysBetweenOneAndTheMaximum)
{
    struct Case
    {
        std::string_view typed;
        std::string_view shown;
        bool isStillTyping;
        double sent;
    };
    // A number outside 1 to 20 is corrected at once and the entry loses the focus: 35 becomes 20,
    // and 0 or 000 becomes 1. One within the range stays as typed, so 007 is shown unchanged and
    // sent as 7. An empty entry may stay empty while typing and counts as 1 on confirming. A
    // letter is refused, which leaves the 20, and twelve digits, too many for 32 bits, still end
    // at the maximum.
    for (const Case& test : {Case{"35", "20", false, 20}, Case{"0", "1", false, 1}, Case{"000", "1", false, 1},
                             Case{"7", "7", true, 7}, Case{"007", "007", true, 7}, Case{"", "", true, 1},
                             Case{"x", "20", true, 20}, Case{"123456789012", "20", false, 20}}) {
        SCOPED_TRACE(test.typed);
        const auto window = OpenQuantity();
        Enter(test.typed);
        EXPECT_EQ(Shown("qtyInputTf"), test.shown);
        EXPECT_EQ(IsTyping(), test.isStillTyping);
        ClickOn("confirmBtn");
        EXPECT_EQ(Trail(), "sent " + Json::Write(Payload{{"id", "100001"}, {"petId", 4}, {"quantity", test.sent}}));
        EXPECT_EQ(Sounds(), "ConfirmBtnClicked");
    }
}

TEST_F(WindowsTest, TheQuantityStartsAtTheInitialOneOrElseAtTheMaximum)
{
    OpenQuantity(1);
    Shot("quantity");
    EXPECT_EQ(Shown("qtyInputTf"), "1");
    EXPECT_EQ(Shown("qtyTf"), "How many?");
    ClickOn("closeBtn");
    // The default initial quantity of 0 stands for no choice, so the entry starts at the maximum
    // of 20.
    OpenQuantity();
    EXPECT_EQ(Shown("qtyInputTf"), "20");
}

TEST_F(WindowsTest, ThePurchaseIsCappedAtWhatTheBalancePaysForAndNinetyNineOfWhatIsFree)
{
    constexpr double MAX = std::numeric_limits<std::uint32_t>::max();
    // The quotient is rounded down: 7 at 3 buys 2, and 1050.5 at 100 buys 10. A price of 0 would
    // divide by zero, so free goods have a fixed limit of 99 whatever the balance. The result has
    // to fit 32 bits, so 5e12 at 1 stops at MAX.
    const std::vector<std::tuple<double, std::uint32_t, double>> cases{
        {7, 3, 2}, {6, 3, 2}, {2, 3, 0}, {1050.5, 100, 10}, {0, 0, 99}, {MAX, 0, 99}, {MAX, 1, MAX}, {5e12, 1, MAX}};
    for (const auto& [balance, price, most] : cases)
        EXPECT_EQ(QuantityWindow::MostAffordable(balance, price), most) << balance << " at " << price;
}

TEST_F(WindowsTest, WithNothingAffordableTheQuantityWindowSendsNothing)
{
    // The maximum of 0 wins over both the initial 3 and the usual lower limit of 1.
    Open<QuantityWindow>(Payload{{"id", "100001"}}, 0, Answer(), 3);
    EXPECT_EQ(Shown("qtyInputTf"), "0");
    Enter("0");
    EXPECT_EQ(Shown("qtyInputTf"), "0");
    ClickOn("confirmBtn");
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(Windows().OpenCount(), 1U) << "Only closing is left.";
}

TEST_F(WindowsTest, AWindowWhoseScreenFailedToBeBuiltLeavesTheOpenList)
{
    struct Failing : Screen
    {
        Failing()
        {
            // The window is opened before the throw, so there is an entry to drop when the
            // half-built screen is destroyed. Were it left in the list, the count at the end would
            // be 2.
            WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT)));
            throw Error("broken screen");
        }
    };
    EXPECT_EQ(ErrorOf([] { New<Failing>(); }), "broken screen");
    const auto next = New<Screen>();
    ScreenManager::Instance().changeScene(*next);
    Open<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT));
    EXPECT_EQ(Windows().OpenCount(), 1U);
}

TEST_F(WindowsTest, HelpPlaysItsSoundOnceAsItOpens)
{
    Open<HelpWindow>(Text(Strings::RAIDS_HELP_TEXT));
    Shot("help");
    EXPECT_EQ(Sounds(), "HelpButtonClick");
    EXPECT_EQ(Shown("tf"), "Help");
    EXPECT_THAT(Shown("msgTf"), testing::StartsWith("A raid is wave after wave"));
    // A second is well past the fade, so a sound tied to each frame or to the end of the fade
    // would show up here.
    Host().Wait(1000);
    EXPECT_EQ(Sounds(), "");
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
}

TEST_F(WindowsTest, ALoadingWindowCoversWithOrWithoutTheManager)
{
    const auto loading = LoadingWindow::Open();
    Host().Wait(500);
    Shot("loading");
    EXPECT_EQ(Windows().OpenCount(), 1U);
    EXPECT_EQ(loading->TextBox().Text(), "One moment...");
    EXPECT_DOUBLE_EQ(Platform::StageView().Find("bg")->Alpha(), 0.7);
    loading->SetText("Reconnecting in 15");
    EXPECT_TRUE(Shows("\"Reconnecting in 15\""));
    Windows().RemoveWindow(*loading);

    // Cover puts the window straight onto the given parent, so the manager neither counts it nor
    // fades it in.
    const auto cover = LoadingWindow::Cover(*screen);
    EXPECT_EQ(cover->Parent(), screen.Get());
    EXPECT_EQ(Windows().OpenCount(), 0U);
    EXPECT_EQ(cover->Alpha(), 1) << "It does not fade in.";
}

} // namespace

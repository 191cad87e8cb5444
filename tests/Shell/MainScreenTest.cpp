#include "TownFixture.h"

#include "engine/Helpers/MySqlDateHelper.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Screens/ScreenChange.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/SettingsWindow.h"
#include "game/Windows/TutorialWindow.h"
#include "game/Windows/Window.h"
#include "game/Windows/WindowManager.h"
#include "hosts/Headless/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

/// A window that tells which it is.
template <char KIND>
struct Pane : BosswickCom::Window
{
    Pane() { AddChild(Clip::Create("BlackBG"))->SetName(std::string(1, KIND)); }
    static void Open() { WindowManager::Instance().CreateWindow(*New<Pane>()); }
};

struct Elsewhere : GameScreen
{};

struct MainScreenTest : TownFixture
{
    /// The windows open on the main screen, lowest first: T for a tutorial note, else the name of a pane.
    static std::string Windows()
    {
        std::string kinds;
        for (const Ref<DisplayObject>& child : Main().Children())
            if (auto* window = dynamic_cast<BosswickCom::Window*>(child.Get()))
                kinds += dynamic_cast<TutorialWindow*>(window) ? "T" : window->ChildAt(0).Name();
        return kinds;
    }

    /// The account's statistics as they are, but for the date of the next rank reward.
    static void RankRewardsOn(const Date& date)
    {
        const AccountStats& stats = AccountManager::Instance().Account()->Stats();
        const BosswickCurrency& currency = stats.Currency();
        AccountManager::Instance().ChangeStats(
            List{Record{{"goldFish", currency.GoldFish()},
                        {"purrweed", currency.Purrweed()},
                        {"cash", currency.Cash()},
                        {"paymentTime", MySqlDateHelper::ConvertDateToMySQLTimestamp(currency.PaymentTime())},
                        {"level", stats.Level()},
                        {"experiencePoints", stats.ExperiencePoints()},
                        {"health", stats.Health()},
                        {"maxHealth", stats.MaxHealth()},
                        {"stamina", stats.Stamina()},
                        {"maxStamina", stats.MaxStamina()},
                        {"attack", stats.Attack()},
                        {"defense", stats.Defense()},
                        {"unallocatedStats", stats.UnallocatedStats()},
                        {"rank", stats.Rank()},
                        {"rank_rewards_time", MySqlDateHelper::ConvertDateToMySQLTimestamp(date)}}});
    }
};

TEST_F(MainScreenTest, EntryWindowsOpenForAPlayerPastTheTutorialOnly)
{
    GamePlayingScreen::EntryWindows& entries = GamePlayingScreen::Entries();
    entries[0].opens = &Pane<'R'>::Open; // rank rewards
    entries[1].opens = &Pane<'C'>::Open; // check-in
    const Date now = ServerTimeManager::Instance().CurrDate();
    const auto checkedInToday = [](bool isChecked) {
        List days;
        if (isChecked)
            days.push_back(Record{{"day", ServerTimeManager::Instance().CurrentDay()}});
        CheckInManager::Instance().ResetCheckIns(days);
    };

    // In the tutorial, whatever waits.
    RankRewardsOn(now + -60'000);
    checkedInToday(false);
    ShowMain();
    EXPECT_EQ(Windows(), "T") << "Only the intro note.";
    EXPECT_FALSE(TutorialManager::Instance().IntroComplete);

    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    const struct
    {
        Millis rankRewardsIn;
        bool isCheckedIn;
        std::string windows;
    } cases[] = {{-60'000, false, "RC"}, {-60'000, true, "R"}, {60'000, false, "C"}, {60'000, true, ""}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.windows);
        RankRewardsOn(now + test.rankRewardsIn);
        checkedInToday(test.isCheckedIn);
        ShowMain();
        EXPECT_EQ(Windows(), test.windows);
    }
}

TEST_F(MainScreenTest, TheSettingsButtonOpensTheSettingsOverTheTown)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    ShowMain();
    EXPECT_THAT(Sounds(), ElementsAre("Mobster"));
    ClickOn("SettingsBtn");
    EXPECT_THAT(Sounds(), ElementsAre("ButtonClick"));
    EXPECT_NE(dynamic_cast<SettingsWindow*>(&Main().ChildAt(Main().ChildCount() - 1)), nullptr);
}

TEST_F(MainScreenTest, LeavingTheTownStopsAllThatRunsInIt)
{
    AccountManager::Instance().SetTutorialComplete();
    Host().Wait(0);
    ShowMain();
    Pane<'N'>::Open();
    Host().Wait(3000);
    const Weak<UserInterface> hud = &Hud();
    ASSERT_GT(Cast<Sprite>(Hud().ChildAt(0)).ChildCount(), 0U) << "A bird is on its way.";

    ASSERT_TRUE(ScreenChange::RollOverTo<Elsewhere>());
    Host().Wait(1000);
    EXPECT_FALSE(hud);
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
    EventManager::StaticDispatchEvent(UserInterface::RESET_SQUAD_MEMBERS);
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER) << "A timer, a tween or a listener of the town runs on.";
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace

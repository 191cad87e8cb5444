#include "../Shell/TownFixture.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/UI/BottomButtonsUI.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/Windows/WindowManager.h"
#include "platform/Core/Frames.h"
#include "platform/Core/Run.h"
#include "platform/Core/Timer.h"
#include "platform/Render/Renderer.h"
#include "platform/Tweens/Tween.h"

#include <cstdlib>
#include <iostream>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// Of the sanitizer's runtime, whose headers need not be installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace BosswickCom;
using namespace Tests;

/// What a long play must not pile up.
struct Counts
{
    std::size_t objects = Object::LiveCount();
    std::size_t listeners = EventDispatcher::LiveListenerCount();
    std::size_t busListeners = TidbitEngine::EventManager::staticListenerCount();
    std::size_t recordedListeners = TidbitEngine::EventManager::recordedListenerCount();
    std::size_t frameListeners = Frames::Current().ListenerCount();
    std::size_t timers = Timer::LiveCount();
    std::size_t runningTimers = Timer::RunningCount();
    std::size_t tweens = Tween::LiveCount();

    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& counts, std::ostream* out)
{
    *out << counts.objects << " objects, " << counts.listeners << " listeners (" << counts.busListeners
         << " on the bus, " << counts.recordedListeners << " recorded, " << counts.frameListeners << " of frames), "
         << counts.timers << " timers (" << counts.runningTimers << " running), " << counts.tweens << " tweens";
}

/// The bytes that the heap hands out now. The address sanitizer keeps a heap of its own, which the C library knows
/// nothing of.
std::size_t HeapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// A player past the tutorial who goes round the whole town again and again, by clicks.
struct LongPlayTest : TownFixture
{
    LongPlayTest()
    {
        AccountManager::Instance().SetTutorialComplete();
        Host().Wait(0);
        CheckInToday();
        ShowMain();
        Host().Wait(1000);
        CloseAll();
    }

    /// Closes the windows on top until none is left. The rank reward, when it falls due, has no close but its claim.
    void CloseAll()
    {
        for (;;) {
            if (Shows("closeBtn") && ErrorOf([&] { ClickOn("closeBtn"); }) == "no error")
                Host().Wait(600);
            else if (Shows("RankRewardsWindow"))
                Claim();
            else
                return;
        }
    }

    void Claim()
    {
        Look("rank-rewards");
        ClickOn("claimBtn");
        Host().Wait(600);
    }

    /// The window on top, by its close button.
    void Close()
    {
        ClickOn("closeBtn");
        Host().Wait(600);
    }

    /// The screen as the player sees it, drawn as the desktop would draw it.
    void Look(std::string_view name)
    {
        Host().Picture();
        Shot(name);
    }

    /// A window opened by a click, and looked at.
    void Open(std::string_view target)
    {
        const std::size_t before = WindowManager::Instance().OpenCount();
        ClickOn(target);
        Host().Wait(600);
        EXPECT_GT(WindowManager::Instance().OpenCount(), before) << target << " opened no window.";
        Look(target);
    }

    /// A window opened and closed again.
    void Peek(std::string_view target)
    {
        Open(target);
        Close();
    }

    /// Into a feature screen from the town's bottom bar, round what it opens, and back to a new town.
    void Visit(std::string_view button, std::string_view screen, const std::vector<std::string_view>& windows = {})
    {
        SCOPED_TRACE(screen);
        Enter(button, screen);
        Look(screen);
        if (Shows("HelpBtn"))
            Peek("HelpBtn");
        for (const std::string_view window : windows)
            Peek(window);
        if (Shows("nextPage")) {
            ClickOn("nextPage");
            Host().Wait(600);
            Look(std::string(screen) + "-2");
            ClickOn("prevPage");
        }
        Leave();
    }

    void Leave()
    {
        ClickOn("BackArrow");
        Host().Wait(1100);
        ASSERT_TRUE(dynamic_cast<GamePlayingScreen*>(ScreenManager::Instance().CurrentScene()));
        CloseAll();
    }

    /// One fight against the first opponent, to its results, and back to the list of opponents.
    void Fight()
    {
        SCOPED_TRACE("fight");
        Enter(BottomButtonsUI::BATTLE_BTN, "OpponentsScreen");
        ClickOn("\"Attack\"");
        ASSERT_TRUE(Host().WaitUntil([] { return Shows("ResultsWindow"); }, 600'000)) << "The fight never ended.";
        // The results count up, and a level reached shows on top of them, then the points to spend.
        Host().Wait(5000);
        Look("results");
        for (bool isOnTop = true; isOnTop;) {
            isOnTop = Shows("LevelUpWindow") || Shows("StatsWindow");
            if (Shows("StatsWindow"))
                SpendPoints();
            else if (isOnTop)
                Close();
            Host().Wait(3000);
        }
        ClickOn("continueBtn");
        Host().Wait(1100);
        ASSERT_TRUE(Shows("OpponentsScreen"));
        Leave();
    }

    /// Every free point on attack, so that the next fight is shorter and the town shows no point to spend.
    void SpendPoints()
    {
        while (Shows("attackPlusBtn"))
            ClickOn("attackPlusBtn");
        ClickOn("saveSettingBtn");
        Host().Wait(1000);
        CloseAll();
    }

    /// What is left once the town of the last trip is gone, in the shop: the one screen that shows nothing of the
    /// player's progress, such as a point to spend or a reward to claim.
    struct Settled
    {
        Counts counts;
        std::size_t heap = 0;
        std::size_t cached = 0; ///< Of the heap, what the renderer keeps of its pictures.
    };

    Settled Settle()
    {
        Enter(BottomButtonsUI::SHOP_BTN, "ShopScreen");
        Look("settled");
        Settled settled{Counts(), HeapInUse(), PerRun<Renderer>().GetStatistics().cachedBytes};
        Leave();
        return settled;
    }

    static void Report(int trip, const Settled& settled)
    {
        std::cout << "[ trip " << trip << " ] ";
        PrintTo(settled.counts, &std::cout);
        std::cout << ", heap " << settled.heap << " bytes, " << settled.cached << " of them pictures\n";
    }

    void Trip()
    {
        // The player comes back a while later, rested enough for a fight.
        AdvanceStandIn(120'000);
        // The host keeps each request until it is asked for them, and that is no memory of the game's.
        TakePaths();
        for (const std::string_view button :
             {LeftButtonsUI::REWARDS_BTN, LeftButtonsUI::CHECK_IN_BTN, LeftButtonsUI::STA_SHOP__BTN,
              LeftButtonsUI::LOTTERY_BTN, LeftButtonsUI::NEWS_BTN})
            Peek(button);
        Open(LeftButtonsUI::MAIL_BTN);
        Peek("\"Gifts\"");
        Close();
        Open("SettingsBtn");
        Peek("creditsBtn");
        Peek("helpBtn");
        Close();
        Peek("statsBtn");
        Peek("renameBtn");
        Open("PlusButton");
        Peek("inviteBtn");
        Close();
        Peek("PlusButton#5");

        Visit(BottomButtonsUI::SHOP_BTN, "ShopScreen");
        Visit(BottomButtonsUI::EMPIRE_BTN, "EmpireScreen", {"BuyBtnGoldfish"});
        Visit(BottomButtonsUI::FARM__BTN, "FarmScreen");
        Visit(BottomButtonsUI::WORLD_BTN, "WorldMapScreen", {"pin1"});
        Visit(BottomButtonsUI::RAIDS_BTN, "RaidsScreen", {"BuyBtnGoldfish"});
        Visit(BottomButtonsUI::GUANTLET_BTN, "GuantletScreen", {"BuyBtnGoldfish"});
        Visit(BottomButtonsUI::WEAPONS_BTN, "WeaponsScreen", {"BuyBtnCash"});
        Visit(BottomButtonsUI::PETS_BTN, "PetsScreen", {"BuyBtnCash"});
        Fight();
    }
};

TEST_F(LongPlayTest, RoundTripsThroughEveryScreenLeaveNothingBehind)
{
    const char* asked = std::getenv("BOSSWICK_TRIPS");
    const int trips = asked ? std::max(std::atoi(asked), 2) : 2;
    // Well above what a trip may leave in the heap now and then, and below what every trip leaving a little would.
    constexpr std::size_t HEAP_SLACK = 4 << 20;

    Trip();
    const Settled first = Settle();
    Report(1, first);
    for (int trip = 2; trip <= trips; ++trip) {
        Trip();
        if (trip == 10 || trip == 100 || trip == trips) {
            const Settled now = Settle();
            Report(trip, now);
            EXPECT_EQ(now.counts, first.counts) << "after trip " << trip;
            EXPECT_LE(now.heap, first.heap + HEAP_SLACK) << "after trip " << trip;
        }
    }
}

} // namespace

#include "../Shell/TownFixture.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/UI/BottomButtonsUI.h"
#include "game/UI/LeftButtonsUI.h"
#include "platform/Core/Frames.h"
#include "platform/Core/Timer.h"
#include "platform/Display/StageView.h"
#include "platform/Tweens/Tween.h"

#include <cstdlib>
#include <iostream>
#include <malloc.h>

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

/// The bytes that the heap hands out now.
std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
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

    /// Closes the windows on top until none is left.
    void CloseAll()
    {
        while (Shows("closeBtn")) {
            ClickOn("closeBtn");
            Host().Wait(600);
        }
    }

    /// Into a feature screen from the town's bottom bar, and back to a new town.
    void Visit(std::string_view button, std::string_view screen)
    {
        SCOPED_TRACE(button);
        Enter(button, screen);
        Shot(std::string(screen));
        CloseAll();
        if (Shows("HelpBtn")) {
            ClickOn("HelpBtn");
            Host().Wait(600);
            CloseAll();
        }
        ClickOn("BackArrow");
        Host().Wait(1100);
        ASSERT_TRUE(dynamic_cast<GamePlayingScreen*>(ScreenManager::Instance().CurrentScene())) << button;
        CloseAll();
    }

    /// A window of the town's, opened and closed again.
    void Open(std::string_view button)
    {
        SCOPED_TRACE(button);
        ClickOn(button);
        Host().Wait(600);
        EXPECT_TRUE(Shows("closeBtn")) << button << " opened nothing.";
        Shot(std::string(button));
        CloseAll();
    }

    void Trip()
    {
        for (const std::string_view button :
             {LeftButtonsUI::REWARDS_BTN, LeftButtonsUI::CHECK_IN_BTN, LeftButtonsUI::STA_SHOP__BTN,
              LeftButtonsUI::LOTTERY_BTN, LeftButtonsUI::NEWS_BTN, LeftButtonsUI::MAIL_BTN})
            Open(button);
        Open("SettingsBtn");
        Open("statsBtn");
        Visit(BottomButtonsUI::SHOP_BTN, "ShopScreen");
        Visit(BottomButtonsUI::EMPIRE_BTN, "EmpireScreen");
        Visit(BottomButtonsUI::FARM__BTN, "FarmScreen");
        Visit(BottomButtonsUI::WORLD_BTN, "WorldMapScreen");
        Visit(BottomButtonsUI::RAIDS_BTN, "RaidsScreen");
        Visit(BottomButtonsUI::GUANTLET_BTN, "GuantletScreen");
        Visit(BottomButtonsUI::BATTLE_BTN, "OpponentsScreen");
        Visit(BottomButtonsUI::WEAPONS_BTN, "WeaponsScreen");
        Visit(BottomButtonsUI::PETS_BTN, "PetsScreen");
    }
};

TEST_F(LongPlayTest, RoundTripsThroughEveryScreenLeaveNothingBehind)
{
    const char* asked = std::getenv("BOSSWICK_TRIPS");
    const int trips = asked ? std::max(std::atoi(asked), 2) : 3;

    Trip();
    const Counts first;
    std::cout << "[ trip 1 ] heap " << HeapInUse() << " bytes\n";
    for (int trip = 2; trip <= trips; ++trip) {
        Trip();
        if (trip == 10 || trip == 100 || trip == trips)
            std::cout << "[ trip " << trip << " ] heap " << HeapInUse() << " bytes\n";
    }
    EXPECT_EQ(Counts(), first);
}

} // namespace

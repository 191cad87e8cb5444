#include "../Shell/TownFixture.h"
#include "FarmView.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/UI/TutorialManager.h"

#include <algorithm>

namespace {

using namespace BosswickCom;
using namespace Tests;

/// A new player's town on the stand-in, with every note of the tutorial seen but the farm's.
struct FarmInTownTest : TownFixture, FarmView
{
    FarmInTownTest()
    {
        AudioManager::Instance().addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
        SeeEveryNote(&TutorialManager::FarmComplete);
        ShowMain();
        TakePaths();
    }

    /// Lets the server answer.
    void Settle() { Host().Wait(100); }
    static const BosswickCurrency& Currency() { return AccountManager::Instance().Account()->Stats().Currency(); }
    /// Whether the game has sent a request to the script since the last look.
    bool Asked(std::string_view script)
    {
        const std::vector<std::string> paths = TakePaths();
        return std::find(paths.begin(), paths.end(), "GET /php/PurrweedBosswick/" + std::string(script)) != paths.end();
    }
};

TEST_F(FarmInTownTest, ANewPlayerBuysAllRushesTheCooldownForGoldfishBuysOneMoreAndWaitsItsCooldownOut)
{
    ClickOn("FarmBtn");
    Host().Wait(1100);
    ASSERT_TRUE(Shows("FarmScreen"));
    ClickOn("\"Sweet!\"");
    EXPECT_TRUE(TutorialManager::Instance().FarmComplete);
    Host().Wait(600);
    Shot("farm-new-player");
    EXPECT_TRUE(Shows("\"Owned: 1\""));
    Sounds();
    const double cash = Currency().Cash();

    // Only the trowel is there to buy at level 1.
    ClickOn("\"Buy all\"");
    Settle();
    EXPECT_TRUE(Asked("UpdateAllFarmTools.php"));
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(Shows("\"Owned: 2\""));
    EXPECT_LT(Currency().Cash(), cash);
    ASSERT_NE(Overlay(1), nullptr);
    Shot("farm-new-player-cooling");

    const std::uint32_t goldfish = Currency().GoldFish();
    ClickOn(ToolButton("finishBtn", 1));
    EXPECT_TRUE(Shows("\"Rush the next Trowel for 5 goldfish?\""));
    ClickOn("confirmBtn");
    Settle();
    EXPECT_EQ(Overlay(1), nullptr);
    EXPECT_EQ(Currency().GoldFish(), goldfish - 5);

    ClickOn(ToolButton("BuyBtnCash", 1));
    Settle();
    EXPECT_TRUE(Asked("UpdateFarmTools.php"));
    EXPECT_TRUE(Shows("\"Owned: 3\""));
    ASSERT_NE(Overlay(1), nullptr);
    Shot("farm-new-player-bought");
    EXPECT_EQ(Sounds(), "ButtonClick ButtonClick ConfirmBtnClicked ButtonClick");

    // The cooldown waited out, on both clocks: the tick after zero tells the server, whose reply frees the card.
    constexpr Platform::Millis COOLDOWN = 600'000;
    AdvanceStandIn(COOLDOWN);
    ASSERT_TRUE(Host().WaitUntil([&] { return Overlay(1) == nullptr; }, COOLDOWN));
    EXPECT_TRUE(Asked("UpdateFarmToolsCooldowns.php"));
    EXPECT_TRUE(Shows("\"Owned: 3\""));
    EXPECT_TRUE(TakeStandInLog().empty());
}

} // namespace

#include "../Shell/TownFixture.h"

#include "WorldMapFixture.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/WorldMapScreen.h"
#include "game/UI/TutorialManager.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct WorldMapStandInTest : TownFixture
{};

std::uint32_t Purrweed()
{
    return AccountManager::Instance().Account()->Stats().Currency().Purrweed();
}

std::string Shown(std::string_view target)
{
    return Cast<TextField>(*Platform::StageView().Find(target)).Text();
}

TEST_F(WorldMapStandInTest, ANewPlayerReachesTheMapFromTownAndSellsTheWholeCrop)
{
    TutorialManager::Instance().RaidsComplete = true;
    ShowMain();
    Host().Wait(600);
    ClickOn("goBtn");
    Host().Wait(600);
    ClickOn("WorldMapBtn");
    Host().Wait(1000);
    ASSERT_NE(dynamic_cast<WorldMapScreen*>(&ScreenManager::Instance().getSceneContainer().ChildAt(0)), nullptr);
    ASSERT_TRUE(Shows("TutorialWindow")) << "The map's note, while the tutorial runs.";
    ClickOn("goBtn");
    EXPECT_TRUE(TutorialManager::Instance().SellComplete);
    Host().Wait(600);
    Shot("world-map-new-player");

    const std::uint32_t crop = Purrweed();
    ASSERT_GT(crop, 0U);
    NextRoll(100);
    ClickOn("pin1");
    ClickOn("confirmBtn");
    Host().Wait(1000);
    EXPECT_TRUE(Shows("ResultsWindow"));
    EXPECT_EQ(std::stod(Shown("purrweedAmtTf")), -static_cast<double>(crop)) << "Counted down to minus the crop sold.";
    Host().Wait(1000 + 2000);
    ASSERT_TRUE(Shows("continueBtn"));
    EXPECT_EQ(Purrweed(), 0U);
    ClickOn("continueBtn");
    Host().Wait(600);
    EXPECT_FALSE(Shows("ResultsWindow"));
    EXPECT_TRUE(TakeStandInLog().empty());
}

} // namespace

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

// The game's own copy of the account, which changes only when a reply is applied.
std::uint32_t Purrweed()
{
    return AccountManager::Instance().Account()->Stats().Currency().Purrweed();
}

// The target must be on the stage and be a text field, as the result of Find is used unchecked.
std::string Shown(std::string_view target)
{
    return Cast<TextField>(*Platform::StageView().Find(target)).Text();
}

TEST_F(WorldMapStandInTest, ANewPlayerReachesTheMapFromTownAndSellsTheWholeCrop)
{
    // Leaves the sale as the step that the tutorial has yet to show.
    TutorialManager::Instance().RaidsComplete = true;
    ShowMain();
    Host().Wait(600);
    ClickOn("goBtn");
    Host().Wait(600);
    ClickOn("WorldMapBtn");
    Host().Wait(1000);
    // The cast is made on a pointer, so another screen gives null and a failed assertion, not an
    // exception.
    ASSERT_NE(dynamic_cast<WorldMapScreen*>(&ScreenManager::Instance().getSceneContainer().ChildAt(0)), nullptr);
    ASSERT_TRUE(Shows("TutorialWindow")) << "The map's note, while the tutorial runs.";
    // The same name as the button in town, but this one belongs to the map's note; closing it
    // completes the step.
    ClickOn("goBtn");
    EXPECT_TRUE(TutorialManager::Instance().SellComplete);
    Host().Wait(600);
    Shot("world-map-new-player");

    const std::uint32_t crop = Purrweed();
    ASSERT_GT(crop, 0U);
    // The cops come when the roll is at most the buyer's percent, so 100 sells to any buyer whose
    // risk is below 100.
    NextRoll(100);
    ClickOn("pin1");
    ClickOn("confirmBtn");
    Host().Wait(1000);
    EXPECT_TRUE(Shows("ResultsWindow"));
    // Converted before the minus: negating the unsigned crop would wrap round to a huge positive
    // number.
    EXPECT_EQ(std::stod(Shown("purrweedAmtTf")), -static_cast<double>(crop)) << "Counted down to minus the crop sold.";
    Host().Wait(1000 + 2000);
    ASSERT_TRUE(Shows("continueBtn"));
    EXPECT_EQ(Purrweed(), 0U);
    ClickOn("continueBtn");
    Host().Wait(600);
    EXPECT_FALSE(Shows("ResultsWindow"));
    EXPECT_TRUE(TakeStandInLog().empty());
}

TEST_F(WorldMapStandInTest, EveryBuyersTooltipLiesBelowTheCurrencyBarWithItsLinesInsideItsFrame)
{
    MakeRich(99, 1);
    SeeEveryNote();
    ShowMainAsItIs();
    Enter("WorldMapBtn", "WorldMapScreen");
    const Sprite& map = Cast<Sprite>(*Platform::StageView().Find("WorldMap"));
    const double currencyBottom = Platform::StageView().Find("CurrencyUI")->Bounds().Bottom();
    int pins = 0;
    for (const Ref<DisplayObject>& pin : map.Children()) {
        // The map has other children besides its pins.
        if (!pin->Name().starts_with("pin"))
            continue;
        ++pins;
        Host().Hover(Platform::StageView().Aim(pin->Name()));
        Host().Wait(20);
        const DisplayObject* tooltip = Platform::StageView().Find("SellPurrweedPopUpWindow");
        ASSERT_NE(tooltip, nullptr) << pin->Name();
        // Measured in the stage's coordinates, so that the limits hold wherever the map itself
        // lies.
        const Rect shown = tooltip->BoundsIn(TheStage());
        EXPECT_GE(shown.y, currencyBottom) << pin->Name();
        EXPECT_GE(shown.x, 0) << pin->Name();
        EXPECT_LE(shown.Right(), Platform::Stage::WIDTH) << pin->Name();
        for (const Ref<DisplayObject>& part : static_cast<const Sprite*>(tooltip)->Children()) {
            // Only texts and item backgrounds must keep clear of the frame; other parts may reach
            // into it. Their X counts from the tooltip's own left edge.
            if (dynamic_cast<const TextField*>(part.Get()) || part->ClassName() == "ItemBackground") {
                EXPECT_GE(part->X(), 10) << pin->Name() << ": the frame takes the tooltip's outer 7.";
            }
        }
        // Takes the pointer off the pin, so that the next round cannot find the old tooltip.
        Host().Hover({950, 630});
        Host().Wait(20);
    }
    // Also proves that the loop met the pins at all, as it would pass without checking anything if
    // none matched.
    EXPECT_EQ(pins, 34);
}

} // namespace

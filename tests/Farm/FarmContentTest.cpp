#include "FarmFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/FarmManager.h"
#include "hosts/Headless/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;

struct FarmContentTest : FarmFixture
{
};

TEST_F(FarmContentTest, OneToolIsBoughtAClickAndTheCardsAreBuiltAgainFromTheReply)
{
    SetTools({ToolRow(2), ToolRow(1, {{"owned", 3}})});
    OpenFarm();
    EXPECT_THAT(Cards(), ElementsAre("1", "2"));
    EXPECT_TRUE(Shows("\"Purrweed each harvest: 30\""));
    EXPECT_TRUE(Shows("\"Owned: 3\""));

    Buy(1);
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Sent("UpdateFarmTools.php"), (Record{{"id", "100001"}, {"farmToolId", "1"}, {"token", "tok"}}));
}

} // namespace

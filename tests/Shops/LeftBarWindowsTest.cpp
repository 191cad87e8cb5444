#include "../Shell/TownFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/LotteryManager.h"
#include "game/Managers/NewsManager.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/Window.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// The three windows over the town, against the stand-in.
struct LeftBarWindowsTest : TownFixture
{
    LeftBarWindowsTest() { ShowMainAsItIs(); }

    // Goes through the manager on each call and so tells the present state. A figure to compare
    // with later has to be copied out before the action, as the lottery test does with the cash.
    static const AccountStats& Stats() { return AccountManager::Instance().Account()->Stats(); }

    /// A rich player, as far as this game knows, with the stamina given.
    static void MakeRich(std::uint32_t stamina)
    {
        // Level, health, attack and the like are copied from the present account, so that the row
        // is complete and yet changes nothing but the riches, the stamina, the unallocated points
        // and the two times.
        const Record row{{"goldFish", 987654321},
                         {"purrweed", 123456789},
                         {"cash", 999999999},
                         {"paymentTime", "2026-03-10 13:00:00"},
                         {"level", Stats().Level()},
                         {"experiencePoints", Stats().ExperiencePoints()},
                         {"health", Stats().Health()},
                         {"maxHealth", Stats().MaxHealth()},
                         {"stamina", stamina},
                         {"maxStamina", Stats().MaxStamina()},
                         {"attack", Stats().Attack()},
                         {"defense", Stats().Defense()},
                         {"unallocatedStats", 0},
                         {"rank", Stats().Rank()},
                         {"rank_rewards_time", "2026-03-11 12:00:00"}};
        AccountManager::Instance().ChangeStats(List{row});
    }
    static std::string Shown(std::string_view target)
    {
        // The target has to be on the stage and be a text field, because what `Find` gives is used
        // at once.
        return Cast<TextField>(*Platform::StageView().Find(target)).Text();
    }

    /// Opens the window of the left bar's button, and lets it fade in.
    void Open(std::string_view button)
    {
        ClickOn(button);
        Host().Wait(500);
    }
};

TEST_F(LeftBarWindowsTest, TheLotteryTakesTicketsForCashFromTheServer)
{
    // Taken before the purchase, since the expectations are differences: two tickets cost twice
    // the fee and raise the entries by 2.
    const double cash = Stats().Currency().Cash();
    const std::uint32_t fee = LotteryManager::Instance().LotteryInfo()->EntryFee();
    const std::uint32_t sold = LotteryManager::Instance().LotteryInfo()->TotalEntries();
    ASSERT_GE(cash, 2.0 * fee);
    Open(LeftButtonsUI::LOTTERY_BTN);
    EXPECT_EQ(Sounds(), "ButtonClick");
    ClickOn("enterLottoBtn");
    ClickOn("qtyInputTf");
    // Selects the offered quantity, so that the typed 2 replaces it. Without this an offer of 10
    // could turn into 102.
    Host().Send(Input::KeyDown{Key::SelectAll});
    Host().Send(Input::Text{"2"});
    ClickOn("confirmBtn");
    Host().Wait(0);
    EXPECT_EQ(Stats().Currency().Cash(), cash - 2.0 * fee);
    EXPECT_EQ(Shown("totalEntries"), "Tickets sold: " + std::to_string(sold + 2));

    // Nine digits and a long name still fit their lines.
    ClickOn("closeBtn");
    // Handing the present stamina back in leaves it as it was.
    MakeRich(Stats().Stamina());
    LotteryManager::Instance().ResetInfo(List{Record{{"jackpotAmt", 987654321},
                                                     {"entryFee", 123456789},
                                                     {"drawDate", "21 Mar at 20:00"},
                                                     {"pastWinner", "Bartholomew Paws"},
                                                     {"totalEntries", 123456789}}});
    Open(LeftButtonsUI::LOTTERY_BTN);
    Shot("lottery");
    for (const std::string_view field : {"pastWinnerTF", "jackpotAmtTF", "totalEntries", "entryFeeAmtTf"}) {
        const auto& text = Cast<TextField>(*Platform::StageView().Find(field));
        // The padding lies on both sides of the text. A field 104 wide with a padding of 2, say,
        // has room for 100.
        EXPECT_LE(text.TextWidth(), text.Width() - 2 * TextField::PADDING) << field;
    }
}

TEST_F(LeftBarWindowsTest, APotionIsBoughtThroughTheServerWhoseWordStands)
{
    Open(LeftButtonsUI::STA_SHOP__BTN);
    Shot("stamina-shop");
    EXPECT_TRUE(Shows("\"Sip of Milk\""));

    // The server knows better: the player is rested and has few goldfish.
    MakeRich(0);
    // At full stamina a press on a buy button opens no confirmation, which is why the local
    // stamina was set to 0 first. The button is picked by its place among the buttons on the
    // stage, not by its potion's id.
    ClickOn("SpriteAsButton#4");
    ClickOn("confirmBtn");
    // Has to be looked for before the wait, as the reply that takes the loading window off comes
    // in during it.
    EXPECT_TRUE(Platform::StageView().Find("LoadingWindow"));
    Host().Wait(0);
    EXPECT_FALSE(Platform::StageView().Find("LoadingWindow"));
    // The game held a stamina of 0 until now, so a full one can only come from the reply.
    EXPECT_EQ(Stats().Stamina(), Stats().MaxStamina()) << "The server's word.";
    EXPECT_LT(Stats().Currency().GoldFish(), 987654321U);
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U);
}

TEST_F(LeftBarWindowsTest, TheNewsListsTheLatestLossFirst)
{
    List rows;
    for (const std::string_view name : {"Bartholomew Paws", "Alley", "Bruno", "Capone", "Dusty", "Ember", "Felix"})
        rows.push_back(Record{{"opponent_name", name}, {"purrweed_lost", 123456789}, {"cash_lost", 987654321}});
    NewsManager::Instance().ResetNews(rows);
    Open(LeftButtonsUI::NEWS_BTN);
    Shot("news");
    // `find` gives positions, so Felix, the last row, must stand ahead of Ember, the row before
    // it. Were Felix missing, `find` would give the largest position there is and the check would
    // fail.
    EXPECT_TRUE(Shown("newsTf").find("Felix") < Shown("newsTf").find("Ember"));
}

} // namespace

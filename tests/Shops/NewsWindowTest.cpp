/*
 * Checks the text that the news window makes of the losses in `NewsManager`: the welcome first,
 * then a line for each row, from the last row back to the first.
 */
#include "ShopsFixture.h"

#include "game/Managers/NewsManager.h"
#include "game/Windows/NewsWindow.h"
#include "game/Windows/WindowManager.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct NewsWindowTest : ShopsFixture
{
    void OpenNews()
    {
        WindowManager::Instance().CreateWindow(*New<NewsWindow>());
        Host().Wait(500);
    }

    // Takes the amounts as `Value`, so that a row can carry a whole number, a fraction or no
    // number.
    static Value Loss(std::string_view name, const Value& purrweed, const Value& cash)
    {
        return Record{{"opponent_name", name}, {"purrweed_lost", purrweed}, {"cash_lost", cash}};
    }
};

TEST_F(NewsWindowTest, WithoutNewsOnlyTheWelcomeShows)
{
    OpenNews();
    EXPECT_EQ(Shown("newsTf"), "Welcome!\n");
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    EXPECT_EQ(OpenWindows(), 0U);
}

TEST_F(NewsWindowTest, TheServersLastRowComesFirstAndAMissingAmountShowsAsNothingLost)
{
    // Capone's amounts are missing in two ways, an empty value and a null, and both show as 0.
    // Bruno's 40.5 keeps its fraction.
    NewsManager::Instance().ResetNews(
        List{Loss("Alley", 1, 2), Loss("Bruno", 30, 40.5), Loss("Capone", Value(), nullptr)});
    OpenNews();
    EXPECT_EQ(Shown("newsTf"), "Welcome!\n"
                               "Capone took 0 purrweed and 0 cash. \n"
                               "Bruno took 30 purrweed and 40.5 cash. \n"
                               "Alley took 1 purrweed and 2 cash. \n");
}

} // namespace

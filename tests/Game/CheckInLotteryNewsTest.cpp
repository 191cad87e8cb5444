/*
 * These tests hand parsed JSON or built rows straight to the check-in, lottery and news managers
 * and then read back what the managers hold. No request is sent, so they cover reading, replacing
 * and failing alone. The managers are reached through Instance(), so calls within one test build
 * on each other and their order matters. Each kind of block treats a bad row in its own way:
 * check-ins keep the old list, the lottery keeps the old object, and the news drops just that row.
 */
#include "tests/Support/CannedGameTest.h"

#include "game/Managers/CheckInManager.h"
#include "game/Managers/LotteryManager.h"
#include "game/Managers/NewsManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct CheckInTest : CannedGameTest
{
    static CheckInManager& CheckIns() { return CheckInManager::Instance(); }

    /// The server's date says the 7th, while its day of the month says the 17th.
    static void SetServerDay()
    {
        // The two days differ on purpose: a check-in for day 7 would count as today if the day
        // were taken from "Date", while day 17 counts if it comes from "today".
        ServerTimeManager::Instance().SetServerTime(
            Json::Parse(R"([{"Date": "2026-05-07 12:00:00", "days": "31", "today": "17"}])"));
    }

    static std::vector<std::uint32_t> Days()
    {
        std::vector<std::uint32_t> days;
        for (const Ref<CheckIn>& checkIn : CheckIns().GetCheckIns())
            days.push_back(checkIn->CheckInDay());
        return days;
    }
};

TEST_F(CheckInTest, TodayIsTheServersDayOfTheMonth)
{
    SetServerDay();
    EXPECT_FALSE(CheckIns().HasCheckedInToday());
    // The range takes in 0, which is no day of a month: with no check-ins the answer is false for
    // it as well.
    for (std::uint32_t day = 0; day <= 31; ++day)
        EXPECT_FALSE(CheckIns().CheckDayCheckedIn(day)) << day;

    CheckIns().AddCheckIn(Json::Parse(R"({"day": "7"})"));
    EXPECT_FALSE(CheckIns().HasCheckedInToday());
    CheckIns().AddCheckIn(Json::Parse(R"({"day": 17})"));
    EXPECT_TRUE(CheckIns().HasCheckedInToday());
    EXPECT_TRUE(CheckIns().CheckDayCheckedIn(7));
    EXPECT_FALSE(CheckIns().CheckDayCheckedIn(8));
}

TEST_F(CheckInTest, AResetReplacesTheCheckInsAndAnEmptyOrMissingBlockEmptiesThem)
{
    CheckIns().AddCheckIn(Json::Parse(R"({"day": 1})"));
    CheckIns().ResetCheckIns(Json::Parse(R"([{"day": 3}, {"day": "2"}])"));
    EXPECT_THAT(Days(), ElementsAre(3U, 2U));
    CheckIns().ResetCheckIns(Json::Parse("[]"));
    EXPECT_THAT(Days(), IsEmpty());
    CheckIns().ResetCheckIns(Json::Parse(R"([{"day": 3}])"));
    // Looking up a key that the record lacks gives a value which ResetCheckIns takes as no
    // check-ins, so day 3 goes just as it did with a written empty list.
    CheckIns().ResetCheckIns(Json::Parse(R"({})")["CheckIns"]);
    EXPECT_THAT(Days(), IsEmpty());

    // A block that cannot be read leaves the list as it was.
    CheckIns().ResetCheckIns(Json::Parse(R"([{"day": 4}])"));
    // Day 5 can be read and stands before the bad row, yet the list still holds 4 afterwards. All
    // rows must therefore be read before the old list is replaced.
    EXPECT_NE(ErrorOf([] { CheckIns().ResetCheckIns(Json::Parse(R"([{"day": 5}, {"day": "fifth"}])")); }), "no error");
    EXPECT_THAT(Days(), ElementsAre(4U));
}

TEST_F(CheckInTest, ARewardIsClaimedUnlessItsFlagIsZero)
{
    // The flag counts as claimed unless it reads as zero, so a null value gives true. A check for
    // "equal to one" would break the last case.
    const std::pair<Value, bool> cases[] = {{0, false}, {"0", false}, {1, true}, {"1", true}, {Value(), true}};
    for (const auto& [claimed, isClaimed] : cases) {
        // The id is a number here and comes back as the text "4", while the text "25.9" is cut to
        // 25 rather than rounded to 26.
        Record row{{"id", 4}, {"days", "10"}, {"goldfish", "25.9"}};
        row.Set("claimed", claimed);
        CheckIns().ResetCheckInRewards(List{row});
        ASSERT_EQ(CheckIns().CheckInRewards().size(), 1U);
        const CheckInReward& reward = *CheckIns().CheckInRewards()[0];
        EXPECT_EQ(reward.IsClaimed(), isClaimed) << Json::Write(claimed);
        EXPECT_EQ(reward.ID(), "4");
        EXPECT_EQ(reward.Days(), 10U);
        EXPECT_EQ(reward.GoldFishAmt(), 25U);
    }
    // Adding appends to the reward left by the last case, which gives two, and the absent "days"
    // reads as 0.
    CheckIns().AddCheckInRewards(Json::Parse(R"({"id": "5"})"));
    EXPECT_EQ(CheckIns().CheckInRewards().size(), 2U);
    EXPECT_EQ(CheckIns().CheckInRewards()[1]->Days(), 0U);
}

using LotteryTest = CannedGameTest;

TEST_F(LotteryTest, TheLotteryIsReadFromRowZeroAndABlockWithoutARowKeepsIt)
{
    LotteryManager& lottery = LotteryManager::Instance();
    EXPECT_FALSE(lottery.LotteryInfo());
    // The second row has a jackpot of 1 and must be ignored. The fraction in "12.7" is cut, which
    // gives 12 entries.
    lottery.AddLotteryInfo(Json::Parse(R"([{"jackpotAmt": "150000", "entryFee": 500, "drawDate": "Friday 8 pm",
        "pastWinner": "Whiskers", "totalEntries": "12.7"}, {"jackpotAmt": 1}])"));
    // This reference is held to the end of the test: failed blocks must leave this very object in
    // place, and a good one must bring in a new object instead of changing this one.
    const Ref<LotteryData> first = lottery.LotteryInfo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->JackPotAmount(), 150000U);
    EXPECT_EQ(first->EntryFee(), 500U);
    EXPECT_EQ(first->DrawDate(), "Friday 8 pm");
    EXPECT_EQ(first->PastWinner(), "Whiskers");
    EXPECT_EQ(first->TotalEntries(), 12U);

    EXPECT_EQ(ErrorOf([&] { lottery.AddLotteryInfo(Json::Parse("[]")); }), "LotteryInfo has no row.");
    EXPECT_EQ(ErrorOf([&] { lottery.ResetInfo(Json::Parse("{}")); }), "LotteryInfo is not a list: a record");
    EXPECT_EQ(lottery.LotteryInfo(), first);

    lottery.ResetInfo(Json::Parse(R"([{"jackpotAmt": 9}])"));
    EXPECT_EQ(lottery.LotteryInfo()->JackPotAmount(), 9U);
    // The new row names no entries, and the 12 of the earlier lottery must not carry over.
    EXPECT_EQ(lottery.LotteryInfo()->TotalEntries(), 0U);
    EXPECT_EQ(first->JackPotAmount(), 150000U);
}

struct NewsTest : CannedGameTest
{
    /// The manager reads its template once, when it is first used.
    NewsManager& News(const std::string& text)
    {
        // The text has to be loaded before Instance() is called. A test should call News just
        // once, since a second template would come too late to be read.
        LoadTexts({{"NewsResultsText", text}});
        return NewsManager::Instance();
    }

    static Value Loss(std::string_view name, const Value& purrweed, const Value& cash)
    {
        return Record{{"opponent_name", name}, {"purrweed_lost", purrweed}, {"cash_lost", cash}};
    }
};

TEST_F(NewsTest, EachPlaceholderIsFilledWhereverItStandsWithPlainNumbers)
{
    NewsManager& news = News("{0} took {1} purrweed ({1}) and {2} cash");
    news.AddNews(Loss("Tom", 1500, "2.5"));
    // The name looks like a placeholder itself. It must come out as "{1}" and not as 12, so text
    // that was filled in is not searched again. "0012" loses its zeros, and 1e7 is written without
    // an exponent.
    news.AddNews(Loss("{1}", "0012", 1e7));
    EXPECT_THAT(news.NewsArray(), ElementsAre("Tom took 1500 purrweed (1500) and 2.5 cash",
                                              "{1} took 12 purrweed (12) and 10000000 cash"));
}

TEST_F(NewsTest, ATemplateWithoutAPlaceholderLeavesItsValueOut)
{
    NewsManager& news = News("{0} took {1} purrweed");
    news.AddNews(Loss("Tom", 3, 40));
    EXPECT_THAT(news.NewsArray(), ElementsAre("Tom took 3 purrweed"));
}

TEST_F(NewsTest, AResetLeavesAListTakenEarlierAsItWas)
{
    NewsManager& news = News("{0}");
    news.ResetNews(List{Loss("Tom", 1, 1), Loss("Kit", 1, 1)});
    const std::vector<std::string> earlier = news.NewsArray();
    news.ResetNews(List{Loss("Mog", 1, 1)});
    EXPECT_THAT(earlier, ElementsAre("Tom", "Kit"));
    EXPECT_THAT(news.NewsArray(), ElementsAre("Mog"));
    news.ResetNews(List{});
    EXPECT_THAT(news.NewsArray(), IsEmpty());
}

TEST_F(NewsTest, ARowThatCannotBeReadIsReportedAndLeftOut)
{
    NewsManager& news = News("{0} {1}");
    // Reading goes on after a bad row: "lots" fails in the first and 7 is no record, but the row
    // between them is kept. The reports follow the order of the rows.
    news.ResetNews(List{Loss("Tom", "lots", 1), Loss("Kit", 2, 1), 7});
    EXPECT_THAT(news.NewsArray(), ElementsAre("Kit 2"));
    EXPECT_THAT(TakeReports(),
                ElementsAre(R"(AddNews purrweed_lost is not a number: "lots")", "AddNews A row is not a record: 7"));
}

} // namespace

/*
 * Checks the clock that is set once from the server's row and then runs on by the time elapsed in
 * the host, which the tests move forward by hand. Reading it before it is set raises an error.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Helpers/MySqlDateHelper.h"
#include "game/Managers/ServerTimeManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct ServerTimeTest : CannedGameTest
{
    ServerTimeManager& Clock() { return ServerTimeManager::Instance(); }
    static std::string Written(Date date) { return MySqlDateHelper::ConvertDateToMySQLTimestamp(date); }
};

TEST_F(ServerTimeTest, RunsOnTheTimeElapsedFromTheFirstRowReceived)
{
    EXPECT_EQ(ErrorOf([&] { Clock().CurrDate(); }), "The server's clock is not set yet.");
    Clock().SetServerTime(Json::Parse(R"([{"Date": "2026-05-31 23:59:59", "days": "31", "today": 31}])"));
    // A later row is ignored, or the time read next would be in 2030.
    Clock().SetServerTime(Json::Parse(R"([{"Date": "2030-01-01 00:00:00", "days": 31, "today": 1}])"));
    EXPECT_EQ(Written(Clock().CurrDate()), "2026-05-31 23:59:59");
    Host().Wait(1000);
    // One second carries the time into June, yet the day and the length of the month stay as the
    // row gave them.
    EXPECT_EQ(Written(Clock().CurrDate()), "2026-06-01 00:00:00");
    EXPECT_EQ(Clock().CurrentDay(), 31U);
    EXPECT_EQ(Clock().DaysInMonth(), 31U);
}

TEST_F(ServerTimeTest, ARowThatCannotBeReadLeavesTheClockUnset)
{
    EXPECT_EQ(ErrorOf([&] { Clock().SetServerTime(Json::Parse(R"([{"Date": "soon"}])")); }),
              "Could not convert: soon to Date.");
    EXPECT_EQ(ErrorOf([&] { Clock().SetServerTime(Json::Parse("[]")); }), "ServerTime has no row.");
    EXPECT_EQ(ErrorOf([&] { Clock().CurrDate(); }), "The server's clock is not set yet.");
    // The failed attempts above do not count as the first row, so this one still sets the clock.
    Clock().SetServerTime(Json::Parse(R"([{"Date": "2026-05-07 10:00:00", "days": 31, "today": 7}])"));
    EXPECT_EQ(Written(Clock().CurrDate()), "2026-05-07 10:00:00");
}

} // namespace

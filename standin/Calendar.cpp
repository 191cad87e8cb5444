/*
 * Converts UTC seconds to the machine's time zone, for a day's numbers and for text alike.
 */
#include "standin/Calendar.h"

#include <array>
#include <chrono>
#include <ctime>

namespace StandIn {
namespace {

std::tm Local(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

} // namespace

LocalDay::LocalDay(Time time)
{
    const std::tm local = Local(time);
    const auto month = std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1);
    // With the offset added first, the number changes at local midnight: two hours east, 79,200
    // (22:00 UTC) gives 86,400 / 86,400 = 1.
    number = static_cast<int>((time + local.tm_gmtoff) / DAY);
    monthNumber = local.tm_year * 12 + local.tm_mon;
    dayOfMonth = local.tm_mday;
    daysInMonth = static_cast<int>(unsigned((month / std::chrono::last).day()));
}

std::string DateText(Time time, const char* format)
{
    const std::tm local = Local(time);
    std::array<char, 64> text{};
    // A text that does not fit in 64 characters comes out empty, as `strftime` then returns 0.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

} // namespace StandIn

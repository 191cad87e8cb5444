/*
 * Turns moments, counted in UTC milliseconds, into readings of the device's local clock and back,
 * and reads and writes them as text. AsUtc does the calendar arithmetic as if there were no time
 * zones, and OffsetAt asks the system how far the zone is ahead at a moment; both directions rest
 * on these two. Parse checks a reading strictly before it goes to FromLocal, which lets fields
 * overflow.
 */
#include "platform/Data/Date.h"

#include "platform/Core/Run.h"
#include "platform/Data/Texts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace Platform {
namespace {

namespace chrono = std::chrono;

constexpr Millis SECOND = 1000;
constexpr Millis MINUTE = 60 * SECOND;
constexpr Millis HOUR = 60 * MINUTE;
constexpr Millis DAY = 24 * HOUR;

/// The moment at which a clock in UTC shows the reading.
Millis AsUtc(const LocalTime& local)
{
    // Adding months carries into the year, so month 14 becomes February of the next year. Days are
    // added as a plain count for the same reason: January 32 lands on February 1.
    const auto month = chrono::year(local.year) / chrono::January + chrono::months(local.month - 1);
    const Millis days = Millis{chrono::sys_days(month / 1).time_since_epoch().count()} + local.day - 1;
    return days * DAY + local.hours * HOUR + local.minutes * MINUTE + local.seconds * SECOND + local.milliseconds;
}

/// How far the local clock is ahead of UTC at a moment.
Millis OffsetAt(Millis time)
{
    // Where `time_t` has 32 bits, dates beyond it take the offset of its last day.
    using Limits = std::numeric_limits<std::time_t>;
    const auto seconds = static_cast<std::time_t>(std::clamp<Millis>(time / SECOND, Limits::min(), Limits::max()));
    std::tm tm{};
    if (!localtime_r(&seconds, &tm))
        return 0;
    // A clock that shows 13:00 when UTC has 12:00 gives 3600000. The whole seconds are subtracted
    // and not `time`, so that milliseconds and the clamping stay out of the offset.
    return AsUtc({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec}) - seconds * SECOND;
}

/// Three numbers, the first of up to `firstDigits` digits and the others of up to two.
std::optional<std::array<int, 3>> ReadThree(std::string_view text, char separator, std::size_t firstDigits)
{
    const std::vector<std::string> pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size())
        return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string& piece = pieces[i];
        const bool isDigits = !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
        // The limit on digits also keeps `stoi` from overflowing.
        if (!isDigits || piece.size() > (i == 0 ? firstDigits : 2))
            return std::nullopt;
        numbers[i] = std::stoi(piece);
    }
    return numbers;
}

} // namespace

Date Date::Now()
{
    return Date(Run::Current().Settings().startDate + Platform::Now());
}

Date Date::FromLocal(const LocalTime& local)
{
    const Millis reading = AsUtc(local);
    // Offsets are shorter than a day, so these two moments lie surely before and after the one
    // sought.
    const Millis before = OffsetAt(reading - DAY);
    const Millis after = OffsetAt(reading + DAY);
    // The later offset is taken only if the earlier one contradicts itself and the later does not.
    // With a change from +1 to +2 hours at 2:00, a reading of 12:00 that day takes +2. The skipped
    // 2:30 fits neither and stays with +1: that is 1:30 UTC, which the clock shows as 3:30.
    const bool isAfterChange = OffsetAt(reading - before) != before && OffsetAt(reading - after) == after;
    return Date(reading - (isAfterChange ? after : before));
}

std::optional<Date> Date::Parse(std::string_view text)
{
    const std::vector<std::string> halves = Split(Trim(text), ' ');
    // `Split` gives at least one piece, so the first half exists even for an empty text.
    const auto day = ReadThree(halves[0], '/', 4);
    const auto time = ReadThree(halves.size() == 2 ? halves[1] : "0:0:0", ':', 2);
    if (halves.size() > 2 || !day || !time)
        return std::nullopt;

    const LocalTime local{(*day)[0], (*day)[1], (*day)[2], (*time)[0], (*time)[1], (*time)[2]};
    // `FromLocal` would turn 2026/02/30 into March 2, so impossible readings are refused here.
    const bool exists = (chrono::year(local.year) / local.month / local.day).ok() && local.hours < 24 &&
                        local.minutes < 60 && local.seconds < 60;
    return exists ? std::optional(FromLocal(local)) : std::nullopt;
}

LocalTime Date::Local() const
{
    const chrono::milliseconds reading(_time + OffsetAt(_time));
    // Rounds down and not toward zero, so that a reading of -1 falls on the last day of 1969, at
    // 23:59:59.999.
    const auto days = chrono::floor<chrono::days>(reading);
    const chrono::year_month_day date{chrono::sys_days(days)};
    const Millis sinceMidnight = (reading - days).count();
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(sinceMidnight / HOUR),
            static_cast<int>(sinceMidnight / MINUTE % 60),
            static_cast<int>(sinceMidnight / SECOND % 60),
            sinceMidnight % SECOND};
}

std::string Date::ToText() const
{
    constexpr std::array<const char*, 7> DAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array<const char*, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto two = [](Millis number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    const LocalTime local = Local();
    // In whole minutes. The sign is written apart from the digits, so -210 becomes "-0330".
    const Millis offset = OffsetAt(_time) / MINUTE;
    const chrono::weekday day{chrono::sys_days(chrono::year(local.year) / local.month / local.day)};
    return std::string(DAYS[day.c_encoding()]) + " " + MONTHS[local.month - 1] + " " + two(local.day) + " " +
           two(local.hours) + ":" + two(local.minutes) + ":" + two(local.seconds) + " GMT" + (offset < 0 ? "-" : "+") +
           two(std::abs(offset) / 60) + two(std::abs(offset) % 60) + " " + std::to_string(local.year);
}

} // namespace Platform

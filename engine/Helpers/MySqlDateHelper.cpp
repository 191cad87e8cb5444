/*
 * Converts between the server's date texts and dates in local time. One reader leaves the parsing
 * to Date::Parse, the other splits the text and checks each field itself; both report failure
 * through RaiseUnreadable with the text as it was given. The two writers share Write and differ
 * only in how they format the fields after the year.
 */
#include "engine/Helpers/MySqlDateHelper.h"

#include "engine/Helpers/StringHelper.h"
#include "platform/Core/Error.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Texts.h"

#include <algorithm>
#include <cmath>

namespace TidbitEngine::MySqlDateHelper {
namespace {

[[noreturn]] void RaiseUnreadable(const std::string& text)
{
    throw Error("Could not convert: " + text + " to Date.");
}

// Works on its own copy, so the callers still have the original text for their error message.
std::string Replaced(std::string text, std::string_view characters, char replacement)
{
    std::replace_if(
        text.begin(), text.end(), [&](char c) { return characters.find(c) != std::string_view::npos; }, replacement);
    return text;
}

// The year is written as it is and the other fields go through `field`, giving "2026-5-7 3:4:5" or
// "2026-05-07 03:04:05".
std::string Write(Date date, std::string (*field)(int))
{
    const LocalTime local = date.Local();
    return FillPlaceholders("{0}-{1}-{2} {3}:{4}:{5}",
                            {local.year, field(local.month), field(local.day), field(local.hours), field(local.minutes),
                             field(local.seconds)});
}

} // namespace

Date ConvertMySQLStringToDate(const std::string& text)
{
    const auto date = Date::Parse(Replaced(text, "-", '/'));
    if (!date)
        RaiseUnreadable(text);
    return *date;
}

Date ConvertMySQLTimeStampToDate(const std::string& text)
{
    constexpr double LARGEST_FIELD = 9999;
    std::vector<int> fields;
    // Colons, spaces and dashes all become commas, so "2026-05-07 13:45:10" splits into six
    // pieces.
    for (const std::string& piece : Split(Replaced(text, ": -", ','), ',')) {
        const double number = TextToNumber(piece);
        // The limit also turns away a text without separators, such as "20260507134510", before it
        // is made an integer. No lower limit is needed, as a dash is a separator and never a sign.
        if (std::isnan(number) || number > LARGEST_FIELD)
            RaiseUnreadable(text);
        fields.push_back(ToInteger(number));
    }
    // Fewer than six fields are an error; further ones are ignored.
    if (fields.size() < 6)
        RaiseUnreadable(text);
    // Month 13 of 2026 becomes January 2027.
    return Date::FromLocal({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
}

std::string GetMySQLDateToString(Date date)
{
    return Write(date, [](int field) { return std::to_string(field); });
}

std::string ConvertDateToMySQLTimestamp(Date date)
{
    return Write(date, StringHelper::TwoDigits);
}

} // namespace TidbitEngine::MySqlDateHelper

/*
 * Cleans, formats and generates texts. Filtering by allowed characters goes through KeepOnly, and
 * both number formats through Grouped with the two signs swapped. Most functions work byte by
 * byte; StripHttp decodes to code points first, since it matches in a lower-case copy but takes
 * its output from the original.
 */
#include "engine/Helpers/StringHelper.h"

#include "engine/Helpers/ArrayHelper.h"
#include "platform/Core/Application.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Texts.h"
#include "platform/Data/Utf8.h"

namespace TidbitEngine::StringHelper {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view LETTERS_AND_DIGITS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Compares single bytes. The sets used here are plain ASCII, so every byte of an accented letter
// is dropped.
std::string KeepOnly(std::string_view text, std::string_view kept)
{
    std::string result(text);
    std::erase_if(result, [&](char c) { return kept.find(c) == std::string_view::npos; });
    return result;
}

std::string Grouped(double number, char separator, char point)
{
    std::string text = NumberToText(number);
    // This must come before the grouping, or the dots put in as separators would become commas
    // too.
    std::replace(text.begin(), text.end(), '.', point);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Starts at the end of the whole part and steps left by three: 1234567.891 starts at 7 and
    // gets separators at 4 and 1. Counting from behind the minus sign keeps "-123" from becoming
    // "-,123".
    for (std::size_t at = std::min(text.find_first_not_of(DIGITS, first), text.size()); at > first + 3;)
        text.insert(at -= 3, 1, separator);
    return text;
}

} // namespace

std::string RemoveNonNumericChars(std::string_view text)
{
    return KeepOnly(text, DIGITS);
}

std::string TrimString(std::string_view text)
{
    std::string result(text);
    std::erase_if(result, [](char c) { return Trim({&c, 1}).empty(); });
    return result;
}

bool IsNullOrEmpty(std::optional<std::string_view> text)
{
    return !text || Trim(*text).empty();
}

// Only 0 to 9 get a zero in front; 100 and -5 stay as they are.
std::string TwoDigits(int number)
{
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

std::string AmericanFormatNumber(double number)
{
    return Grouped(number, ',', '.');
}

std::string InternationalFormatNumber(double number)
{
    return Grouped(number, '.', ',');
}

std::string MemoryUseage()
{
    const double mebibytes = static_cast<double>(Application::Current().MemoryInUse()) / 1024 / 1024;
    // Rounding to whole hundredths first lets a carry reach the whole part: 12.996 becomes 1300
    // and so "13.00". TwoDigits keeps 1205 from reading "12.5".
    const int hundredths = ToInteger(RoundHalfUp(mebibytes * 100));
    return std::to_string(hundredths / 100) + "." + TwoDigits(hundredths % 100);
}

std::string Slugify(std::string_view text)
{
    std::string slug = ToLower(KeepOnly(text, std::string(LETTERS_AND_DIGITS) + "_- "));
    // Runs after the filter, because dropped characters can leave spaces side by side: "a & b"
    // becomes "a  b" and then "a-b". Dashes in the text are not merged, so "a - b" gives "a---b".
    slug.erase(std::unique(slug.begin(), slug.end(), [](char a, char b) { return a == ' ' && b == ' '; }), slug.end());
    std::replace(slug.begin(), slug.end(), ' ', '-');
    return slug;
}

std::string StripHttp(std::string_view text, bool stripsWww)
{
    const std::u32string given = Utf8::Decode(text);
    const std::u32string lower = Utf8::Decode(ToLower(text));
    std::u32string result;
    // Looks at every position, so an address in the middle of the text loses its prefix too.
    for (std::u32string_view rest = lower; !rest.empty();) {
        if (rest.starts_with(U"http://") || rest.starts_with(U"https://")) {
            // The first slash is at 5 or 6, and two more characters take in both slashes.
            rest.remove_prefix(rest.find(U'/') + 2);
            // The size check makes sure that there is a fourth character to remove.
            while (stripsWww && rest.size() > 3 && rest.starts_with(U"www"))
                rest.remove_prefix(4);
        } else {
            // The length of the rest gives the place in the original. This relies on ToLower
            // keeping the number of code points.
            result += given[given.size() - rest.size()];
            rest.remove_prefix(1);
        }
    }
    return Utf8::Encode(result);
}

std::string StripTags(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, '<');
    std::string result;
    // Pieces at odd places follow an opening "<" and are left out: "x<y<z" gives "xz".
    for (std::size_t i = 0; i < pieces.size(); i += 2)
        result += pieces[i];
    // An even number of pieces means that the last "<" has no partner, so it is put back with its
    // text: "a<b" stays "a<b".
    const bool isLastOpen = pieces.size() % 2 == 0;
    return isLastOpen ? result + "<" + pieces.back() : result;
}

std::string GenerateRandomString(double length)
{
    // A negative length gives an empty text; without the limit it would turn into a huge size.
    std::string text(std::max(ToInteger(length), 0), ' ');
    for (char& c : text)
        c = LETTERS_AND_DIGITS[ArrayHelper::RandomIndex(LETTERS_AND_DIGITS.size())];
    return text;
}

} // namespace TidbitEngine::StringHelper

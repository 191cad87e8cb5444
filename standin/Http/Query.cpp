/*
 * Checks parameters at the moment they are read and hands them out as typed values. Readers fetch
 * through Raw, which refuses a missing parameter, and report a bad one through Expect, which
 * throws a Malformed refusal with the key but not the value. Text, Word and Name build on one
 * another, each adding its rules to the one before. The references they return point into the
 * query and last no longer than it.
 */
#include "standin/Http/Query.h"

#include "standin/Refusal.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace StandIn {
namespace {

// Counted in bytes, while LONGEST_NAME counts code points: a name of 15 letters such as "é" takes
// 30 bytes and passes both.
constexpr std::size_t LONGEST_WORD = 200;
constexpr int LONGEST_NAME = 15;
constexpr std::string_view NEVER_IN_NAMES = "!@#$%^&*\"',.~`()-+=;:<>?{}[]|/\\";

void Expect(bool condition, const std::string& key, const std::string& expected)
{
    Require(condition, Status::Malformed, fmt::format("The parameter {} must be {}.", key, expected));
}

// An empty list gives no items and a comma at the end adds none, but a doubled one gives an empty
// item: `a,,b,` becomes "a", "" and "b".
std::vector<std::string> Split(const std::string& list)
{
    std::vector<std::string> items;
    std::istringstream text(list);
    for (std::string item; std::getline(text, item, ',');)
        items.push_back(std::move(item));
    return items;
}

} // namespace

bool IsControl(char character)
{
    // Where `char` is signed, the bytes of letters beyond ASCII are negative and would count as
    // control characters without the cast.
    return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

const std::string& Query::Text(const std::string& key) const
{
    const std::string& text = Raw(key);
    Expect(!text.empty() && utf8::is_valid(text), key, "a text in UTF-8");
    return text;
}

const std::string& Query::Word(const std::string& key) const
{
    const std::string& word = Text(key);
    Expect(word.size() <= LONGEST_WORD && std::ranges::none_of(word, IsControl), key, "one short line");
    return word;
}

const std::string& Query::Name() const
{
    const std::string& name = Word("name");
    // `utf8::distance` throws on broken UTF-8, so it relies on the check that Word has made
    // through Text.
    Expect(utf8::distance(name.begin(), name.end()) <= LONGEST_NAME && !name.starts_with(' ') && !name.ends_with(' ') &&
               name.find_first_of(NEVER_IN_NAMES) == std::string::npos,
           "name", fmt::format("{} letters at most, without punctuation or blanks at its ends", LONGEST_NAME));
    return name;
}

std::int64_t Query::Number(const std::string& key, std::int64_t least, std::int64_t most) const
{
    const std::string& text = Raw(key);
    std::int64_t number = 0;
    // Overflow comes back as an error, and the comparison of `end` refuses leftovers, as in "12x".
    // Blanks or a plus sign in front are refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Expect(error == std::errc() && end == text.data() + text.size() && least <= number && number <= most, key,
           fmt::format("a whole number from {} to {}", least, most));
    return number;
}

bool Query::Flag(const std::string& key) const
{
    Expect(Raw(key) == "true" || Raw(key) == "false", key, "true or false");
    return Raw(key) == "true";
}

std::set<std::string> Query::List(const std::string& key) const
{
    const std::vector<std::string> items = Split(Raw(key));
    return {items.begin(), items.end()};
}

std::vector<std::string> Query::Items(const std::string& key) const
{
    std::vector<std::string> items;
    for (std::string& item : Split(Raw(key))) {
        Expect(!item.empty() && utf8::is_valid(item), key, "a list of words between commas");
        if (std::ranges::find(items, item) == items.end())
            items.push_back(std::move(item));
    }
    return items;
}

const std::string& Query::Raw(const std::string& key) const
{
    Expect(_values.contains(key), key, "given");
    return _values.at(key);
}

} // namespace StandIn

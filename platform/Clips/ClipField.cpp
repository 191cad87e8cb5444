/*
 * Wraps a parsed JSON value together with its file and its place there, and checks its kind as it
 * is read. Indexing and Elements give new fields whose place extends the parent's, so a failure
 * deep inside can say "children[2].x: expected a number" after the file's path. A missing key
 * gives an empty field, not an error, and the method that reads it decides whether that is
 * allowed.
 */
#include "platform/Clips/ClipField.h"

#include "platform/Core/Error.h"
#include "platform/Data/Json.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// _file only views the path, so the path's text must outlive this field and those taken from it.
ClipField::ClipField(Value value, std::string_view file, std::string place)
    : _value(std::move(value)), _file(file), _place(std::move(place))
{}

ClipField ClipField::Of(const Asset& file)
{
    ClipField whole({}, file.path, "");
    // The field exists before its value, so that Blame can put the file's path on a parsing error.
    whole._value = whole.Blame([&] { return Json::Parse(file.bytes); });
    return whole;
}

void ClipField::Fail(const std::string& problem) const
{
    throw Error(std::string(_file) + ": " + (_place.empty() ? "" : _place + ": ") + problem);
}

ClipField ClipField::operator[](std::string_view key) const
{
    return {Expect(Value::Kind::Record, "an object")[key], _file, (_place.empty() ? "" : _place + ".") += key};
}

void ClipField::Allow(const std::vector<std::string_view>& keys) const
{
    for (const std::string& key : Keys()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            (*this)[key].Fail("no such field here");
    }
}

std::vector<std::string> ClipField::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& field : Expect(Value::Kind::Record, "an object").AsRecord())
        keys.push_back(field.first);
    return keys;
}

std::vector<ClipField> ClipField::Elements() const
{
    std::vector<ClipField> elements;
    if (*this) {
        // The count so far is the element's index, so the first one is [0].
        for (const Value& element : Expect(Value::Kind::List, "a list").AsList())
            elements.push_back({element, _file, _place + "[" + std::to_string(elements.size()) + "]"});
    }
    return elements;
}

double ClipField::Number(std::optional<double> fallback) const
{
    // The fallback covers only a missing value; one of another kind still fails.
    return fallback && !*this ? *fallback : Expect(Value::Kind::Number, "a number").ToNumber();
}

std::vector<double> ClipField::Numbers(std::size_t count) const
{
    std::vector<double> numbers;
    for (const ClipField& element : Elements())
        numbers.push_back(element.Number());
    // A missing list counts as no numbers, so it fails here unless none are expected.
    if (numbers.size() != count)
        Fail("expected " + std::to_string(count) + " numbers");
    return numbers;
}

int ClipField::Integer(int least, int most) const
{
    const double number = Number();
    // This must come before the cast, which is undefined for a number beyond int's range. From 1
    // to 10, both 2.5 and 0 fail.
    if (number != std::floor(number) || number < least || number > most)
        Fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return static_cast<int>(number);
}

bool ClipField::Flag(bool fallback) const
{
    return *this ? Expect(Value::Kind::Flag, "true or false").IsTrue() : fallback;
}

std::string ClipField::Text() const
{
    return Expect(Value::Kind::Text, "a text").ToText();
}

Color ClipField::GetColor() const
{
    const std::string text = Text();
    // std::stoul alone would also take a sign, leading blanks, "0x" or trailing text. "ff8000"
    // passes and gives 0xFF8000.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        Fail("expected six hexadecimal digits");
    return static_cast<Color>(std::stoul(text, nullptr, 16));
}

const Value& ClipField::Expect(Value::Kind kind, const std::string& description) const
{
    if (_value.GetKind() != kind)
        Fail("expected " + description);
    return _value;
}

} // namespace Platform

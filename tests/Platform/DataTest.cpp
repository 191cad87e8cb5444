/*
 * Checks the conversions between text and values: numbers, placeholders, UTF-8, JSON, XML and
 * local dates. Most tests are tables of input and expected result, and they need no running
 * application. Beside ordinary input they cover the edges: values that overflow, broken bytes,
 * nesting deep enough to exhaust a recursive reader, and hours that a clock change skips or
 * repeats.
 */
#include "tests/Support/RunTest.h"
#include "tests/Support/TimeZone.h"

#include "platform/Data/Date.h"
#include "platform/Data/Json.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Texts.h"
#include "platform/Data/Utf8.h"
#include "platform/Data/Xml.h"

#include <cmath>

namespace {

using namespace Platform;
using namespace Tests;
using testing::HasSubstr;

// A count of zero or less gives an empty text.
std::string Repeated(const std::string& text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

TEST(Numbers, AreWrittenInTheirShortestDecimalText)
{
    // The text must be the shortest that reads back as the same number. Exponents start at 1e21
    // and below 0.000001, so 1.25e17 is written out in full. Negative zero loses its sign, yet
    // still passes the way back because 0 equals -0.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1500, "1500"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.25e17, "125000000000000000"},
        {1e21, "1e+21"},
        {0.000015, "0.000015"},
        {1.5e-7, "1.5e-7"},
        {-HUGE_VAL, "-Infinity"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(NumberToText(number), text);
        EXPECT_EQ(TextToNumber(text), number);
    }
    // Kept out of the table because NaN is unequal even to itself.
    EXPECT_EQ(NumberToText(std::nan("")), "NaN");
}

TEST(Numbers, AreReadLoosely)
{
    EXPECT_EQ(TextToNumber(" +12.5\n"), 12.5);
    EXPECT_EQ(TextToNumber(""), 0);
    // The whole text has to be a number, whereas LeadingInteger below takes what stands at the
    // front and drops the rest.
    for (const char* text : {"12px", "-", ".", "--1", "nan", "inf", "1,000"})
        EXPECT_TRUE(std::isnan(TextToNumber(text))) << text;

    EXPECT_EQ(LeadingInteger(" -12.9px"), -12);
    EXPECT_EQ(LeadingInteger("abc"), std::nullopt);
    EXPECT_EQ(LeadingInteger(""), std::nullopt);

    EXPECT_EQ(Value("41.9").ToUnsigned(), 41U);
    // Conversion cuts off the fraction and wraps at 2^32: -1 becomes 2^32 - 1, and 4294967298 =
    // 2^32 + 2 becomes 2. A huge double such as 1e300 is a multiple of 2^32 and gives 0.
    EXPECT_EQ(Value(-1).ToUnsigned(), 4294967295U);
    EXPECT_EQ(Value(4294967298.0).ToInteger(), 2);
    EXPECT_EQ(Value(1e300).ToUnsigned(), 0U);
    EXPECT_EQ(Value().ToUnsigned(), 0U);
    // Halves go towards positive infinity, where std::round would give -3.
    EXPECT_EQ(RoundHalfUp(-2.5), -2);
}

TEST(Texts, PlaceholdersAreFilledInOnePass)
{
    // The inserted name itself contains {1}, which must stay as it is and not be filled in turn.
    EXPECT_EQ(FillPlaceholders("{0} owes {1}, {0}!", {"Al {1}", 2.5}), "Al {1} owes 2.5, Al {1}!");
    // Whatever is not the index of a given value remains untouched, and in {{0}} just the inner
    // pair is replaced.
    EXPECT_EQ(FillPlaceholders("{2} {x} {} {-0} {{0}} {0", {"a"}), "{2} {x} {} {-0} {a} {0");
}

TEST(Texts, AreCutByCharacterAndOrderedByUtf16Unit)
{
    // Four characters in eight bytes: ë takes two and the cat four.
    EXPECT_EQ(Utf8::Length("Zoë🐈"), 4U);
    EXPECT_EQ(Utf8::Slice("Zoë🐈!", 2, 2), "ë🐈");
    // Starting past the end gives an empty text.
    EXPECT_EQ(Utf8::Slice("Zoë", 9), "");
    // The literal is split because a hex escape takes in as many hex digits as follow, and b is
    // one. The cut-off sequence at the end yields one replacement character, not one per byte.
    EXPECT_EQ(Utf8::Repaired("a\xFF"
                             "b\xF0\x9F"),
              "a\uFFFDb\uFFFD");

    EXPECT_LT(Utf8::Compare("Zed", "abe"), 0);
    // In UTF-16 the cat begins with the surrogate D83D, which is less than FF21, although its code
    // point 1F408 is greater.
    EXPECT_LT(Utf8::Compare("🐈", "\uFF21"), 0) << "By bytes or by code point it would come after.";
    EXPECT_EQ(Utf8::Compare("é", "é"), 0);
}

TEST(Json, ReadsAndWritesEveryKind)
{
    const std::string text = R"({"a":[1,-2.5,true,null,"é\"\n"],"b":{}})";
    const Value value = Json::Parse(text);
    EXPECT_EQ(Json::Write(value), text);
    EXPECT_EQ(value["a"][1], Value(-2.5));
    EXPECT_NE(value["a"][0], Value("1"));
    // A field without a value is left out, NaN is written as null, and a broken byte is replaced
    // so that the output stays valid UTF-8.
    EXPECT_EQ(Json::Write(Record{{"gone", {}}, {"odd", std::nan("")}, {"cut", "\xC3"}}),
              "{\"odd\":null,\"cut\":\"\uFFFD\"}");
}

TEST(Json, AMissingValueIsNoneAndReachingIntoItIsAnError)
{
    const Value reply = Json::Parse(R"({"rows":[],"token":"secret"})");
    // Looking one step past the end gives nothing, and it takes a further step from there to raise
    // an error.
    EXPECT_TRUE(reply["rows"][0].IsNone());
    EXPECT_EQ(ErrorOf([&] { reply["rows"][0]["cash"]; }), R"(Expected a record with "cash" but found nothing.)");
    EXPECT_EQ(ErrorOf([&] { reply["token"][0]; }), "Expected a list but found a text.");
}

TEST(Json, APartOutlivesItsWhole)
{
    const std::string text = R"({"data": {"rows": [1, 2]}})";
    Value value = Json::Parse(text);
    // Assigns a value from inside itself, so the part must be held before the whole is let go.
    value = value["data"];
    double sum = value["rows"][0].ToNumber();
    // The parsed whole is a temporary that may be gone before the first pass, so the list has to
    // keep itself alive. The sum is 1 + (1 + 2) = 4.
    for (const Value& row : Json::Parse(text)["data"]["rows"].AsList())
        sum += row.ToNumber();
    EXPECT_EQ(sum, 4);
}

TEST(Json, BadTextIsAnErrorThatDoesNotQuoteIt)
{
    // Column 11 is the s of the unquoted word. The message gives the place but not the text, which
    // could be confidential.
    EXPECT_EQ(ErrorOf([] { Json::Parse("{\n \"token\": secret}"); }), "Not JSON at line 2, column 11.");
    // The last text is well formed but nested 100,000 deep, and must be refused before recursion
    // uses up the stack.
    for (const std::string& text : {std::string(), std::string("[1,"), std::string("1e999"), std::string("\"\xFF\""),
                                    Repeated("[", 100'000) + Repeated("]", 100'000)})
        EXPECT_THROW(Json::Parse(text), Error) << text.substr(0, 10);
}

TEST(Xml, GivesTrimmedTextsWithoutComments)
{
    // Begins with a byte order mark, and puts an apostrophe and a tag inside a comment and a >
    // inside an attribute. None of these may be taken for markup.
    const XmlElement root = XmlElement::Parse("\xEF\xBB\xBF"
                                              R"(<?xml version="1.0"?><!-- it's a <note> -->
        <root><text id="a>b"> Fish &amp; chips <!-- no --></text><raw><![CDATA[<b>]]></raw><none/></root>)");
    EXPECT_EQ(root.children.size(), 3U);
    EXPECT_EQ(root.Child("text").text, "Fish & chips");
    EXPECT_EQ(root.Child("text").attributes["id"], Value("a>b"));
    EXPECT_EQ(root.Child("raw").text, "<b>");
    // A missing child reads as an empty element, so lookups can be chained.
    EXPECT_EQ(root.Child("absent").Child("deeper").text, "");
}

TEST(Xml, BadTextIsAnError)
{
    for (const char* text : {"", "Not found", "<a>", "<a></b>", "<a/><b/>", "<a b=\"", "<"})
        EXPECT_THAT(ErrorOf([&] { XmlElement::Parse(text); }), HasSubstr("Not XML")) << text;
    // The /> in quotes and the </a> in a comment close nothing. Counting them as ends would make
    // the nesting look shallow.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!-- </a> -->"})
        EXPECT_THAT(ErrorOf([&] { XmlElement::Parse(Repeated(level, 200'000)); }), HasSubstr("too deeply")) << level;
    // Here stray quotes and comment marks try to hide the nesting. Any error will do, as long as
    // the text is refused.
    for (const char* disguise : {"<a'>", "<a='>", "<!DOCTYPE a '>", "<!DOCTYPE a [<!-- ]>"})
        EXPECT_THROW(XmlElement::Parse(disguise + Repeated("<b>", 200'000) + "'> -->"), Error) << disguise;
}

TEST(Dates, AreReadAsLocalTime)
{
    // Expected times depend on the zone, so it is fixed. In May it is two hours ahead of UTC,
    // making 13:45:10 equal to 11:45:10 UTC.
    const TimeZone zone(TimeZone::CENTRAL_EUROPE);
    EXPECT_EQ(Date::Parse("2026/05/07 13:45:10")->Time(), 1'778'154'310'000);
    EXPECT_EQ(Date::Parse("2026/1/7")->Time(), 1'767'740'400'000);
    for (const LocalTime local : {LocalTime{2099, 12, 31, 23, 59, 59, 999}, LocalTime{1969, 2, 28, 0, 0, 0, 1}})
        EXPECT_EQ(Date::FromLocal(local).Local(), local);
    // FromLocal carries excess over: month 13 is January 2027, and 90,000 ms after 23:59 on the
    // 31st is half a minute into February. Parse, below, refuses such dates.
    EXPECT_EQ(Date::FromLocal({2026, 13, 31, 23, 59, 0, 90'000}).Local(), (LocalTime{2027, 2, 1, 0, 0, 30}));

    for (const char* text : {"", "abc", "0000/00/00 00:00:00", "2026/02/29", "2026/01/01 24:00:00", "2026/01/01 1:2"})
        EXPECT_EQ(Date::Parse(text), std::nullopt) << text;

    EXPECT_EQ(Date::FromLocal({2026, 3, 10, 9, 5, 7}).ToText(), "Tue Mar 10 09:05:07 GMT+0100 2026");
    EXPECT_EQ(Date::FromLocal({2026, 7, 4, 23, 0, 0}).ToText(), "Sat Jul 04 23:00:00 GMT+0200 2026");
}

TEST(Dates, CrossAChangeOfDaylightSaving)
{
    const TimeZone zone(TimeZone::CENTRAL_EUROPE);
    constexpr Millis HOUR = 3'600'000;
    // Clocks jump from 2:00 to 3:00 that night, so the two readings are one hour apart.
    EXPECT_EQ(Date::FromLocal({2026, 3, 29, 3}) - Date::FromLocal({2026, 3, 29, 1}), HOUR);
    // 2:30 does not exist on this day and moves into the following hour.
    EXPECT_EQ(Date::FromLocal({2026, 3, 29, 2, 30}).Local().hours, 3);
    // 2:00 comes twice on this day. Two hours until 3:00 means that the first of them is taken.
    EXPECT_EQ(Date::FromLocal({2026, 10, 25, 3}) - Date::FromLocal({2026, 10, 25, 2}), 2 * HOUR);
}

} // namespace

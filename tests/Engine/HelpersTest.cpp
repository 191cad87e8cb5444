/*
 * Pins down the results of the small helpers for numbers, lists, texts, dates, classes, the device
 * and the web page, odd ones included. Most tests call a helper directly and compare values. Those
 * for random numbers rely on a restart beginning the same sequence again, or on enough draws to
 * show the spread. Those for the device and the page restart the run with other settings, since
 * these are chosen at launch.
 */
#include "tests/Support/RunTest.h"
#include "tests/Support/ScriptedPage.h"

#include "engine/Helpers/ArrayHelper.h"
#include "engine/Helpers/MySqlDateHelper.h"
#include "engine/Helpers/NumberHelper.h"
#include "engine/Helpers/StringHelper.h"
#include "engine/Helpers/UtilityHelper.h"
#include "engine/Maths/Scalar.h"
#include "engine/System/DeviceType.h"
#include "engine/System/ExternalInterfaceExt.h"
#include "engine/System/JSConsole.h"

#include <set>

namespace Samples {

// Stands in a named namespace because the test looks the class up by its full name,
// "Samples::Badge".
struct Badge : Platform::Sprite
{};

} // namespace Samples

namespace {

using namespace TidbitEngine;
using namespace Tests;
using testing::ElementsAre;
using HelpersTest = RunTest;

TEST_F(HelpersTest, ThePoolBeginsAtItsSecondValueAndComesRound)
{
    std::vector<double> generated(10'000);
    std::generate(generated.begin(), generated.end(), Random::Next);
    // The pool holds 10,000 numbers and is read from its second one, so the first comes last in
    // each round.
    std::rotate(generated.begin(), generated.begin() + 1, generated.end());

    // Begins the random sequence anew, so the pool is filled with the very numbers drawn above.
    Restart();
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<double> drawn(10'000);
        std::generate(drawn.begin(), drawn.end(), NumberHelper::getRandNumber);
        EXPECT_TRUE(drawn == generated);
        ArrayHelper::Shuffle(drawn); // Draws nothing from the pool.
    }
}

TEST_F(HelpersTest, RangesHaveTheirEnds)
{
    using namespace NumberHelper;
    std::set<double> whole;
    for (int i = 0; i < 3000; ++i) {
        // Whole numbers include both ends, while randRangeNumber leaves out the upper one.
        whole.insert(randRangeInteger(-1, 1));
        EXPECT_THAT(randRangeNumber(1, 1.25), testing::AllOf(testing::Ge(1), testing::Lt(1.25)));
    }
    EXPECT_THAT(whole, ElementsAre(-1, 0, 1));

    // The largest of no values is NaN. between() lets it pass, as well as its own upper end, and
    // betweenOrEqual() turns it down.
    const double nan = maxVal({});
    EXPECT_TRUE(betweenOrEqual(10, 10, 20) && betweenOrEqual(20, 10, 20) && between(20, 10, 20) && between(nan, 1, 2));
    EXPECT_FALSE(betweenOrEqual(21, 10, 20) || betweenOrEqual(nan, 1, 2) || between(9, 10, 20));
    // The result is a share, not a percentage: (30 - 10) / (20 - 10) = 2. It is held to 1 only
    // when the last argument asks for it.
    EXPECT_EQ(rangeToPercent(30, 10, 20), 2);
    EXPECT_EQ(rangeToPercent(30, 10, 20, false, true), 1);
    EXPECT_EQ(RemoveCommaInString("1,234.5"), 1234.5);
}

TEST_F(HelpersTest, EveryOrderOfAShuffleIsAsLikely)
{
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector list{1, 2, 3};
        ArrayHelper::Shuffle(list);
        ++counts[list];
    }
    // Each of the six orders is due about 1000 times. Swapping every place with any of the three
    // would favour some orders and give others 4 / 27 of the draws, about 889, which falls below
    // the limit.
    EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(6), testing::Each(testing::Pair(testing::_, testing::Gt(900)))));
}

TEST_F(HelpersTest, ListsAreSearchedAndPickedFrom)
{
    using namespace ArrayHelper;
    List list{"7", Record{{"id", 1}}, Record{{"id", 2}}, 7};
    // The text "7" matches the number 7 here, so index 0 is found before 3. CheckExisting does
    // tell the two apart.
    EXPECT_EQ(FindIndex(7, list), 0);
    // A failed search gives NaN, unlike the -1 of indexOfProperties, so it must not be used as an
    // index unchecked.
    EXPECT_TRUE(std::isnan(FindIndex(8, list)));
    EXPECT_FALSE(CheckExisting(7, List{"7"}));
    // When several records have the property, the last one is returned.
    EXPECT_EQ(valueOfProperty(list, "id")["id"], Value(2));
    EXPECT_EQ(indexOfProperties(list, "name"), -1);

    // Asking for more than there is returns the list in its order, while asking for exactly all of
    // it may mix it. The list itself stays whole.
    EXPECT_EQ(RandomSplice(list, 5), list);
    EXPECT_THAT(RandomSplice(list, 4), testing::UnorderedElementsAreArray(list));
    EXPECT_FALSE(GetRandomElementOf(std::vector<Ref<Sprite>>()));
    EXPECT_EQ(GetRandomElementOf(std::vector{5}), 5);
    // Index 4 is one past the end.
    EXPECT_THROW(SwapPosition(0, 4, list), Error);
}

TEST_F(HelpersTest, TextsAreStrippedAndNumbersGrouped)
{
    using namespace StringHelper;
    // TrimString takes out inner white space too. Slugify turns a run of spaces into one dash but
    // keeps a dash already there, so " - " ends as three. With true, StripHttp also drops a
    // leading www together with the character after it, but leaves the one behind the slash.
    const std::pair<std::string, std::string> cases[] = {
        {RemoveNonNumericChars("pin12a3"), "123"},
        {TrimString(" a\tb\nc "), "abc"},
        {AmericanFormatNumber(1234567.891), "1,234,567.891"},
        {AmericanFormatNumber(-123456), "-123,456"},
        {AmericanFormatNumber(999), "999"},
        {InternationalFormatNumber(1234567.5), "1.234.567,5"},
        {Slugify("Big  Bad, cat_9 - é!"), "big-bad-cat_9---"},
        {StripHttp("See HTTPS://WWW.a.b and http://c"), "See WWW.a.b and c"},
        {StripHttp("https://www.wwwéa.b/www.c", true), "a.b/www.c"},
        {StripTags("a<b>c<d"), "ad"},
        {StripTags("a<b<c<d"), "ac<d"},
    };
    for (const auto& [made, wanted] : cases)
        EXPECT_EQ(made, wanted);
    EXPECT_TRUE(IsNullOrEmpty(std::nullopt) && IsNullOrEmpty(" \n") && !IsNullOrEmpty(" a"));
    // A length with a fraction is cut down, not rounded.
    EXPECT_THAT(GenerateRandomString(20.9), testing::MatchesRegex("[a-zA-Z0-9]{20}"));
    EXPECT_THAT(MemoryUseage(), testing::MatchesRegex("[1-9][0-9]*\\.[0-9]{2}"));
}

TEST_F(HelpersTest, ServerDatesAreReadAndWritten)
{
    using namespace MySqlDateHelper;
    const Date date = ConvertMySQLStringToDate("2026-05-07 09:05:03");
    EXPECT_EQ(date.Local(), (LocalTime{2026, 5, 7, 9, 5, 3}));
    // Days past the end of a month run on into the next: 37 April is 7 May.
    EXPECT_EQ(ConvertMySQLTimeStampToDate("2026-04-37 09:05:03"), date);
    // This form has no leading zeros, unlike the timestamp below.
    EXPECT_EQ(GetMySQLDateToString(date), "2026-5-7 9:5:3");
    EXPECT_EQ(ConvertDateToMySQLTimestamp(date), "2026-05-07 09:05:03");
    for (const auto convert : {ConvertMySQLStringToDate, ConvertMySQLTimeStampToDate})
        EXPECT_EQ(ErrorOf([&] { convert("a-bc"); }), "Could not convert: a-bc to Date.");
}

TEST_F(HelpersTest, ClassesAreFoundByName)
{
    using namespace UtilityHelper;
    EXPECT_EQ(GetClassName(*GetClass("Cat_mc1")->Create()), "Cat_mc1");
    // A class compiled into the program is not found until it has been registered.
    EXPECT_FALSE(GetClass("Samples::Badge"));

    int worn = 1;
    Class& registered = Class::Register<Samples::Badge>();
    registered.constants = {{"GOLD", "gold"}, {"TIN", "tin"}};
    // A function rather than a value, so the variable is read at the time of asking: after the
    // change to 2 below, 1 is no longer found.
    registered.variables = {[&] { return worn; }};
    const Class badge = GetClass("Samples::Badge").value();
    worn = 2;
    EXPECT_EQ(GetClassName(*badge.Create<Sprite>()), "Samples::Badge");
    EXPECT_EQ(constantsInClass(badge), (List{"gold", "tin"}));
    // With false the names are listed instead of the values.
    EXPECT_EQ(constantsInClass(badge, false), (List{"GOLD", "TIN"}));
    EXPECT_TRUE(valueInClass(badge, 2) && !valueInClass(badge, 1));
    EXPECT_EQ(ErrorOf([] { Assert(false, "Boom"); }), "Assertion failed: Boom");
}

TEST_F(HelpersTest, OnlyTheMobileRunModeIsMobile)
{
    using namespace DeviceType;
    EXPECT_TRUE(isDesktop() && isDesktopApplication() && !isMobile());
    Restart({.isMobile = true});
    EXPECT_TRUE(isMobile() && isAndroid() && isMobileApplication() && !isDesktop());
}

TEST_F(HelpersTest, ThePageIsCalledWithTextsAndTheConsoleOnlyWhenThereIsOne)
{
    // Without a page this must do nothing rather than fail.
    JSConsole::log("unheard");
    EXPECT_FALSE(ExternalInterfaceExt::IsAvilable());

    ScriptedPage page;
    Restart({.page = &page});
    ExternalInterfaceExt::ExternalCall("ping");
    // The text is split at its comma into two arguments. The number passed to warn() below also
    // reaches the page as text.
    ExternalInterfaceExt::ExternalCallWithCallBack("pay", "one,two", "paid", Note<const List&>("paid"));
    JSConsole::warn("a", 1.5);
    // While this object exists, an error caught by Guard goes to the page's console as well as to
    // the log.
    const auto console = New<JSConsole>();
    Run::Guard([] { throw Error("Boom"); });
    EXPECT_THAT(page.calls, ElementsAre(R"(ping[""])", R"(pay["one","two"])", R"(console.warn["a"])",
                                        R"(console.warn["1.5"])", R"(console.error["Boom"])"));
    EXPECT_EQ(TakeLog().size(), 1U);

    // Plays the page's part by calling the exposed function. The loop gets a turn before the
    // answer is looked for.
    page.exposed.at("paid")({});
    Host().Wait(0);
    EXPECT_EQ(Trail(), "paid");
}

TEST(Maths, KeepTheirOddCorners)
{
    Vector2 v(3, -4);
    // The unit vector 0.6, -0.8 turns into 0.8, 0.6, and times 5 gives 4, 3. These steps work on
    // copies, so v is still 3, -4.
    EXPECT_EQ(v.m_Unit().m_Perp().MulScalar(5).RoundTo().toString(), "x=4,y=3");
    // These change v itself: adding 2 to both parts gives 5, -2, which is clamped to 4, 0.
    EXPECT_EQ(v.MulAddScalarTo({1, 1}, 2).ClampInto({0, 0}, {4, 4}).toString(), "x=4,y=0");
    EXPECT_TRUE(v.Equal({4, 0}));
    EXPECT_EQ(Vector2().m_MajorAxis().toString(), "x=0,y=1");
    // Angles run on from 0 up to a full turn, so straight up is 270 and not -90.
    EXPECT_DOUBLE_EQ(Scalar::RadToDeg(Vector2(0, -1).ToAngle()), 270);
    EXPECT_EQ(Scalar::Wrap(-1, 4), 1);
    // The first part goes into the lowest byte.
    EXPECT_EQ(Scalar::MakeColour(1, 2, 3), 0x030201U);
    EXPECT_EQ(Scalar::ColorTransformFromBGR(0xFF0000), (ColorTransform{1, 0, 0}));
}

} // namespace

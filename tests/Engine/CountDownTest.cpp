/*
 * Runs the countdown timers on the test host's clock, where waiting moves the time on by an exact
 * amount, and checks spans of time on their own. CountDownTest gives a timer a text field to write
 * to and a completion callback that notes its id and the time. Texts show the count on the way,
 * and the trail shows when it ended. The TimeSpans tests need no run, but the last one sets a time
 * zone, as its results depend on clock changes.
 */
#include "tests/Support/RunTest.h"
#include "tests/Support/TimeZone.h"

#include "engine/Managers/TimerManager/CountDownDateTimer.h"
#include "engine/Managers/TimerManager/CountDownTimer.h"
#include "engine/Managers/TimerManager/TimeSpan.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;

struct CountDownTest : RunTest
{
    Ref<CountDownTimer> Make(int minutes, int seconds, const std::string& id = "")
    {
        // The field serves as the callback's owner as well as the place where the timer writes.
        const CountDownTimer::CompleteCallback done{
            field.Get(), [this](const std::string& given) { Write("done" + given + "@" + std::to_string(Now())); }};
        return New<CountDownTimer>(minutes, seconds, field.Get(), done, id);
    }

    std::string TextAfter(Millis span)
    {
        Host().Wait(span);
        return field->Text();
    }

    Ref<TextField> field = New<TextField>();
};

TEST_F(CountDownTest, WritesAfterTheFieldsTextAndCompletesAtZero)
{
    // Text found in the field when the timer is made stays as a prefix before the count.
    field->SetText("Reconnecting in ");
    const auto countdown = Make(0, 15, "7");
    EXPECT_EQ(field->Text(), "Reconnecting in 0:15");
    countdown->start();
    EXPECT_EQ(TextAfter(1000), "Reconnecting in 0:14");
    // One second of 15 is 6.67 %, cut down to 6.
    EXPECT_EQ(countdown->getProg(), 6);
    EXPECT_EQ(TextAfter(60'000), "Reconnecting in 0:00");
    EXPECT_EQ(Trail(), "done7@15000");
    // Nothing may be left scheduled once the count has ended.
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER);
}

TEST_F(CountDownTest, CanBeStoppedResetAndGivenMoreTime)
{
    const auto countdown = Make(0, 3);
    countdown->start();
    EXPECT_EQ(TextAfter(1000), "0:02");
    countdown->stop();
    EXPECT_EQ(TextAfter(5000), "0:02");

    // Only the minutes are replaced: 90 * 60 plus the 2 seconds left is 5402. The timer also runs
    // again, so ten seconds later 5392 seconds are left, which is 89:52.
    countdown->SetMinutes(90);
    EXPECT_EQ(countdown->TimeTotal(), 5402);
    EXPECT_EQ(TextAfter(10'000), "89:52");
    // Stops the timer but leaves the text and the seconds counted so far. The next start comes at
    // 20000 and completes three seconds later, and TimeLoaded is 1 + 10 + 3 = 14.
    countdown->reset();
    EXPECT_EQ(TextAfter(4000), "89:52");
    countdown->start();
    EXPECT_EQ(TextAfter(10'000), "0:00");
    EXPECT_EQ(Trail(), "done@23000");
    EXPECT_EQ(countdown->TimeLoaded(), 14);
}

TEST_F(CountDownTest, RepeatsOnRequestAndTakesOneTickAtLeast)
{
    const auto countdown = Make(0, 2);
    countdown->start();
    countdown->repeatTimer(true);
    // On completing at 4000 the repeating timer has gone straight back to its full time.
    EXPECT_EQ(TextAfter(4000), "0:02");
    countdown->repeatTimer(false);
    // A count of zero still takes one tick, so it ends at 5000, between the other timer's rounds.
    // Its progress is 0, although there is no total to divide by.
    const auto instant = New<CountDownTimer>(0, 0, nullptr, Note<const std::string&>("instant"));
    instant->start();
    Host().Wait(60'000);
    EXPECT_EQ(Trail(), "done@2000 done@4000 instant done@6000");
    EXPECT_EQ(instant->getProg(), 0);
}

TEST_F(CountDownTest, ItsCallbackMayTurnRepetitionOnAndMayFail)
{
    // Declared ahead of the lambda, which refers to it and runs only after it has been assigned.
    Ref<CountDownTimer> countdown;
    const auto repeatAndFail = [&] {
        countdown->repeatTimer(true);
        throw Error("broken");
    };
    countdown = New<CountDownTimer>(0, 5, nullptr, CountDownTimer::CompleteCallback(field.Get(), repeatAndFail));
    countdown->start();
    Host().Wait(20'000);
    // Twenty seconds hold four rounds of five. Each failure is logged, and neither the error nor
    // the late request stops the next round.
    EXPECT_EQ(TakeLog().size(), 4U);
}

TEST_F(CountDownTest, BetweenDatesItCompletesOneSecondAfterZero)
{
    const Date start = Date::Now();
    const auto countdown = New<CountDownDateTimer>(start, start + 3999, "tool");
    // A reference, so it follows the timer through later ticks and new dates.
    const TimeObject& time = countdown->Time();
    countdown->AddListener(Events::CHANGE, {field.Get(), [&] { Write(std::to_string(time.Seconds)); }});
    countdown->AddListener(Events::COMPLETE,
                           {field.Get(), [&](Event& event) {
                                Write(event.Target<CountDownDateTimer>().ID() + "@" + std::to_string(Now()));
                            }});
    countdown->Start();
    Host().Wait(10'000);
    // The rest is cut to whole seconds: 2999 ms gives 2, 1999 gives 1 and 999 gives 0. At 4000 the
    // rest is -1 ms, which completes the timer without another CHANGE.
    EXPECT_EQ(Trail(), "2 1 0 tool@4000");
    EXPECT_EQ(time, (TimeObject{-1, -1, -1, -1}));

    countdown->SetDates(start, start + (((24 + 2) * 60 + 3) * 60 + 4) * Millis{1000});
    EXPECT_EQ(time, (TimeObject{1, 2, 3, 4}));
    // Seen from before 2030 this is more than 2^31 seconds away, about 68 years, which a 32-bit
    // count would turn negative.
    countdown->SetDates(start, Date::FromLocal({2099}));
    EXPECT_GT(countdown->SecondsRemaining(), 0);

    // An end that has already passed completes on the first tick, one second after the start at
    // 10000.
    countdown->SetDates(start, start + -5000, "overdue");
    countdown->Start();
    Host().Wait(10'000);
    EXPECT_EQ(Trail(), "overdue@11000");
}

TEST(TimeSpans, HaveWholeMillisecondsAndSignedParts)
{
    EXPECT_EQ(TimeSpan::fromSeconds(1.5).totalMilliseconds(), 1500);
    EXPECT_EQ(TimeSpan(2.9).totalMilliseconds(), 2);
    // Fractions are rounded down, not towards zero: -0.5 becomes -1.
    EXPECT_EQ(TimeSpan(-0.5).totalMilliseconds(), -1);
    // The span is minus one day, hour, minute, second and 7 ms, and each part carries the sign
    // itself.
    const TimeSpan span = TimeSpan::fromDates(Date(90'061'007), Date(0));
    EXPECT_EQ((std::array{span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()}),
              (std::array{-1, -1, -1, -1, -7}));
}

TEST(TimeSpans, AreAddedOnTheLocalClock)
{
    const TimeZone zone(TimeZone::CENTRAL_EUROPE);
    const Date before = Date::FromLocal({2026, 3, 28, 10, 59});
    EXPECT_EQ(TimeSpan::fromSeconds(90).add(before).Local(), (LocalTime{2026, 3, 28, 11, 0, 30}));
    // Clocks go forward in the night to 29 March, so the same time of day is only 23 hours later.
    // Adding days keeps the clock reading, not a fixed 24 hours.
    EXPECT_EQ(TimeSpan::fromDates(before, TimeSpan::fromDays(1).add(before)).totalHours(), 23);

    // On this night 2:30 comes twice, an hour apart. Working from the clock reading alone could
    // pick the other one, and 30 seconds would become a jump of nearly an hour.
    const Date shownTwice = Date::FromLocal({2026, 10, 25, 2, 30}) + 3'600'000;
    EXPECT_EQ(TimeSpan::fromSeconds(30).add(shownTwice) - shownTwice, 30'000);
}

} // namespace

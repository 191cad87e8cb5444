/*
 * Watches birds and vehicles cross the stage for ten minutes of the host's time and checks when,
 * where and how they travel. `Watch` polls a view's children and turns each picture into a `Trip`,
 * from the moment it is first seen until it has left the view; the tests then compare the trips
 * with the allowed ranges. Another test replays the random draws to foretell the kinds of vehicle,
 * which ties it to the order in which the view draws. The last one checks that `RemoveAll` leaves
 * no picture, timer or tween behind.
 */
#include "tests/Support/RunTest.h"

#include "engine/Helpers/NumberHelper.h"
#include "game/UI/BirdUI.h"
#include "game/UI/CarsUI.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

// At the longest gap of 6 seconds between birds, this span still holds about 100 of them,
// comfortably over the 90 that the test asks for.
constexpr Platform::Millis TEN_MINUTES = 600'000;

/// One picture's way across the stage, as the view showed it.
struct Trip
{
    std::string kind;
    Millis setOff = 0;
    Millis arrival = -1; ///< -1 while on its way.
    Point start;
    Point end; ///< Where it was last seen.
    double scaleX = 1;
    double width = 0;
    double height = 0;
};

struct AmbientTest : RunTest
{
    /// The most that a picture moves in a frame: it is last seen a frame before it arrives.
    static constexpr double STEP = 1400.0 / 5 / 60;

    /// Watches the view at every moment at which something falls due, for that long.
    void Watch(Sprite& view, Millis span)
    {
        // Used as the condition of a wait, but it returns false each time, so the wait runs for
        // the whole span and the lambda only observes.
        const auto look = [&] {
            // Departures are settled before new children are looked at. A picture that is gone or
            // has left the view gets its arrival time and drops out of the list; the others have
            // their last position brought up to date.
            std::erase_if(onTheirWay, [&](const auto& entry) {
                Trip& trip = trips[entry.second];
                if (entry.first && entry.first->Parent() == &view) {
                    trip.end = entry.first->Position();
                    return false;
                }
                trip.arrival = Now();
                return true;
            });
            for (const Ref<DisplayObject>& child : view.Children()) {
                // Compared by identity, since two pictures of the same class may be on their way
                // together.
                if (std::any_of(onTheirWay.begin(), onTheirWay.end(),
                                [&](const auto& entry) { return entry.first.Get() == child.Get(); }))
                    continue;
                // The size as drawn, before the mirror.
                const double width = child->Width();
                trips.push_back({child->ClassName(), Now(), -1, child->Position(), child->Position(), child->ScaleX(),
                                 width, child->Height()});
                // The index is kept rather than a pointer, because `trips` moves its elements when
                // it grows.
                onTheirWay.emplace_back(child, trips.size() - 1);
            }
            mostAtOnce = std::max(mostAtOnce, onTheirWay.size());
            return false;
        };
        Host().WaitUntil(look, span);
    }

    std::vector<Trip> trips;
    // Weak, so that watching a picture does not keep it alive after the view has let it go.
    std::vector<std::pair<Weak<DisplayObject>, std::size_t>> onTheirWay;
    std::size_t mostAtOnce = 0;
};

TEST_F(AmbientTest, BirdsCrossTheSkyNowAndThenFromEitherSide)
{
    const auto birds = TheStage().AddChild(New<BirdUI>());
    Watch(*birds, TEN_MINUTES);
    ASSERT_GT(trips.size(), 90U);
    EXPECT_GE(trips[0].setOff, 500);
    EXPECT_LE(trips[0].setOff, 1000);
    // A third bird cannot join two others: it sets off at least 8000 ms after the first, which has
    // landed after 6000 at most.
    EXPECT_LE(mostAtOnce, 2U);

    std::set<double> startHeights;
    int fromTheLeft = 0;
    for (std::size_t i = 0; i < trips.size(); ++i) {
        const Trip& bird = trips[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(bird.kind, "Bird");
        if (i > 0) {
            EXPECT_GE(bird.setOff - trips[i - 1].setOff, 4000);
            EXPECT_LE(bird.setOff - trips[i - 1].setOff, 6000);
        }
        // Birds still in the air when the watch ends have an arrival of -1, and so no duration or
        // end to check.
        if (bird.arrival >= 0) {
            EXPECT_THAT(bird.arrival - bird.setOff, testing::AnyOf(5000, 6000));
        }

        // Mirrored, it faces right and flies from beyond the left edge to beyond the right one.
        const bool fliesRight = bird.scaleX < 0;
        fromTheLeft += fliesRight;
        EXPECT_EQ(bird.start.x, fliesRight ? -bird.width : 960 + bird.width);
        if (bird.arrival >= 0) {
            // The last position seen can lie one frame short of the goal. `STEP` is that distance:
            // 1400 pixels in 5 seconds at 60 frames a second, about 4.7 pixels.
            EXPECT_NEAR(bird.end.x, fliesRight ? 960 + bird.width : -bird.width, STEP);
        }
        EXPECT_EQ(bird.start.y, std::floor(bird.start.y));
        EXPECT_GE(bird.start.y, bird.height);
        EXPECT_LE(bird.start.y, 320 - bird.height);
        startHeights.insert(bird.start.y);
        if (bird.arrival >= 0) {
            // The end height is checked against a range of its own: a bird may climb out over the
            // top edge, down to minus its height, though it never starts there.
            EXPECT_GE(bird.end.y, -bird.height - STEP);
            EXPECT_LT(bird.end.y, 320 - bird.height + STEP);
        }
    }
    // More than 20 from each side, so a view that favours one side heavily fails.
    EXPECT_GT(fromTheLeft, 20);
    EXPECT_LT(fromTheLeft, static_cast<int>(trips.size()) - 20);
    EXPECT_GT(startHeights.size(), 50U);
    birds->RemoveAll();
}

TEST_F(AmbientTest, VehiclesDriveRightInTheUpperLaneAndLeftInTheLower)
{
    const auto cars = TheStage().AddChild(New<CarsUI>());
    Watch(*cars, TEN_MINUTES);
    // Unlike the birds, this count leans on the mix of gaps: if each one took the full 9 seconds,
    // only 67 vehicles would set off.
    ASSERT_GT(trips.size(), 90U);
    EXPECT_GE(trips[0].setOff, 500);
    EXPECT_LE(trips[0].setOff, 1000);

    std::set<std::string> kinds;
    for (std::size_t i = 0; i < trips.size(); ++i) {
        const Trip& vehicle = trips[i];
        SCOPED_TRACE(i);
        kinds.insert(vehicle.kind);
        // With this height the upper lane lies at 620 - 152 = 468 and the lower one at 620 - 76 =
        // 544.
        EXPECT_EQ(vehicle.height, 76);
        if (i > 0) {
            EXPECT_GE(vehicle.setOff - trips[i - 1].setOff, 1500);
            EXPECT_LE(vehicle.setOff - trips[i - 1].setOff, 9000);
        }
        if (vehicle.arrival >= 0) {
            EXPECT_THAT(vehicle.arrival - vehicle.setOff, testing::AnyOf(5000, 6000));
        }

        // The opposite of the birds: an unmirrored vehicle drives right, a mirrored one left.
        const bool drivesLeft = vehicle.scaleX < 0;
        EXPECT_EQ(vehicle.start, (drivesLeft ? Point{960 + vehicle.width, 620 - vehicle.height}
                                             : Point{-vehicle.width, 620 - 2 * vehicle.height}));
        if (vehicle.arrival >= 0) {
            EXPECT_NEAR(vehicle.end.x, drivesLeft ? -vehicle.width : 960 + vehicle.width, STEP);
            EXPECT_EQ(vehicle.end.y, vehicle.start.y);
        }
    }
    // The match is exact, so a kind that never came fails the test as much as one that is unknown.
    EXPECT_THAT(kinds, testing::UnorderedElementsAre("VintageCar", "PoliceCar", "SchoolBus", "SUV", "DumpTruck",
                                                     "Ambulance", "TaxiCab", "RedVintage"));
    cars->RemoveAll();
}

TEST_F(AmbientTest, EachKindDrawnFromThePoolHasItsOwnVehicle)
{
    // What the pool will give the views of the next run of the same seed: the first delay, then for each vehicle
    // its kind, side, duration and next delay.
    std::vector<int> kinds;
    // Thrown away: it stands for the delay before the first vehicle.
    NumberHelper::getRandNumber();
    for (int vehicle = 0; vehicle < 40; ++vehicle) {
        // Four draws belong to each vehicle, this one and the three below. If the view drew once
        // more or once less, or in another order, the foretold kinds would shift against the real
        // ones.
        kinds.push_back(static_cast<int>(NumberHelper::randRangeInteger(1, 8)));
        for (int draw = 0; draw < 3; ++draw)
            NumberHelper::getRandNumber();
    }
    Restart();

    const std::map<int, std::string> VEHICLES{{1, "VintageCar"}, {2, "PoliceCar"}, {3, "SchoolBus"}, {4, "SUV"},
                                              {5, "DumpTruck"},  {6, "Ambulance"}, {7, "TaxiCab"},   {8, "RedVintage"}};
    const auto cars = TheStage().AddChild(New<CarsUI>());
    // Slices of ten seconds until 40 vehicles have set off; the last slice may add a few more,
    // which the comparison leaves out.
    while (trips.size() < kinds.size())
        Watch(*cars, 10'000);
    // Makes sure that the top of the range was drawn at all, so the check covers the last entry of
    // the table.
    ASSERT_THAT(kinds, testing::Contains(8));
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(trips[i].kind, VEHICLES.at(kinds[i])) << i;
    cars->RemoveAll();
}

TEST_F(AmbientTest, RemoveAllStopsAViewForGood)
{
    const auto birds = TheStage().AddChild(New<BirdUI>());
    const auto cars = TheStage().AddChild(New<CarsUI>());
    // Two birds at once come about when one sets off before the previous one has landed, as a gap
    // of 4 seconds and a flight of 5 allow.
    Host().WaitUntil([&] { return birds->ChildCount() == 2 && cars->ChildCount() >= 2; }, TEN_MINUTES);
    ASSERT_EQ(birds->ChildCount(), 2U);
    const std::vector<Weak<DisplayObject>> flying{&birds->ChildAt(0), &birds->ChildAt(1)};
    // Read while the bird is still there; after `RemoveAll` the weak references are expected to be
    // empty.
    const double x = flying[0]->X();

    birds->RemoveAll();
    cars->RemoveAll();
    EXPECT_EQ(birds->ChildCount(), 0U);
    EXPECT_EQ(cars->ChildCount(), 0U);
    // Far longer than the longest gap in either view, so a surviving timer would have sent out a
    // new picture.
    Host().Wait(60'000);
    EXPECT_EQ(birds->ChildCount() + cars->ChildCount(), 0U);
    EXPECT_EQ(Host().Loop().NextDeadline(), NEVER) << "A timer or a tween is left.";
    // Checks that nothing else, such as a tween, still owns the birds.
    EXPECT_TRUE(std::none_of(flying.begin(), flying.end(), [](const auto& bird) { return bird; }));
    EXPECT_NE(x, 0);
}

} // namespace

#include "platform/Tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform::Ease {
namespace {

double InOut(double t, int power)
{
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

} // namespace

double Linear(double t)
{
    return t;
}

double QuadIn(double t)
{
    return t * t;
}

double QuadOut(double t)
{
    return t * (2 - t);
}

double QuadInOut(double t)
{
    return InOut(t, 2);
}

double QuintInOut(double t)
{
    return InOut(t, 5);
}

double CircOut(double t)
{
    return std::sqrt(QuadOut(t));
}

double ElasticOut(double t)
{
    constexpr double PERIOD = 0.3;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / PERIOD);
}

double BounceOut(double t)
{
    // One fall and three hops, each half as long as the one before. Time is counted in falls.
    const double falls = t * 2.75;
    double landing = 1;
    double halfHop = 1;
    while (falls > landing) {
        halfHop /= 2;
        landing += 2 * halfHop;
    }
    const double fromTop = falls - (landing - halfHop);
    return 1 - (halfHop * halfHop - fromTop * fromTop);
}

} // namespace Platform::Ease

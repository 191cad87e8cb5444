#pragma once

namespace Platform {

/// From the share of the time that has passed to the share of the way that has been gone; 0 gives 0 and 1 gives 1.
using Easing = double (*)(double);

namespace Ease {

double Linear(double t);
double QuadIn(double t);
double QuadOut(double t);
double QuadInOut(double t);
double QuintInOut(double t);
double CircOut(double t);
double ElasticOut(double t);
double BounceOut(double t);

} // namespace Ease
} // namespace Platform

#pragma once

#include "engine/Namespace.h"

#include <string_view>
#include <vector>

namespace TidbitEngine::NumberHelper {

// The game's chance comes from one pool of 10,000 values, filled once in a run and read round and round.

/// From 0 (included) to 1 (excluded).
double getRandNumber();
/// Both ends are included.
double randRangeInteger(double min, double max);
/// Only the lower end is included.
double randRangeNumber(double min, double max);

bool betweenOrEqual(double value, double low, double high);
/// Includes both ends too, and is true for what is not a number.
bool between(double value, double low, double high);

/// The "percent" of these two is a fraction: 0 at `min` and 1 at `max`.
double rangeToPercent(double value, double min, double max, bool clampLow = false, bool clampHigh = false);
double percentToRange(double fraction, double min, double max);

double RemoveCommaInString(std::string_view text);

/// Not a number for an empty list.
double maxVal(const std::vector<double>& numbers);
double minVal(const std::vector<double>& numbers);

} // namespace TidbitEngine::NumberHelper

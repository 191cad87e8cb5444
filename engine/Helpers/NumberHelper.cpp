/*
 * Supplies random numbers and small range, percent and list calculations. Both random range
 * functions draw through getRandNumber, so they advance one shared position in the pool, and a
 * draw in one place changes what the next caller gets.
 */
#include "engine/Helpers/NumberHelper.h"

#include "platform/Core/Random.h"
#include "platform/Core/Run.h"
#include "platform/Data/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace TidbitEngine::NumberHelper {
namespace {

struct Pool : Object
{
    Pool() { std::generate(values.begin(), values.end(), Random::Next); }

    std::array<double, 10'000> values{};
    std::size_t position = 0;
};

} // namespace

double getRandNumber()
{
    Pool& pool = PerRun<Pool>();
    // The position moves before the read, so the first draw takes index 1 and index 0 comes last
    // in each round.
    pool.position = (pool.position + 1) % pool.values.size();
    return pool.values[pool.position];
}

double randRangeInteger(double min, double max)
{
    // The added 1 gives `max` its share: from 1 to 6, a draw of 0.99 becomes 5.94, then 5, then 6.
    // A fraction in `min` would stay in the result.
    return std::floor(getRandNumber() * (max - min + 1)) + min;
}

double randRangeNumber(double min, double max)
{
    return percentToRange(getRandNumber(), min, max);
}

bool betweenOrEqual(double value, double low, double high)
{
    return low <= value && value <= high;
}

// Comparisons with NaN are false, so it has to be tested for before the range.
bool between(double value, double low, double high)
{
    return std::isnan(value) || std::isnan(low) || std::isnan(high) || betweenOrEqual(value, low, high);
}

double rangeToPercent(double value, double min, double max, bool clampLow, bool clampHigh)
{
    if (clampLow && value < min)
        return 0;
    // Unclamped, 15 between 0 and 10 gives 1.5. The two ends must differ, because their distance
    // is the divisor.
    return clampHigh && value > max ? 1 : (value - min) / (max - min);
}

double percentToRange(double fraction, double min, double max)
{
    return fraction * (max - min) + min;
}

double RemoveCommaInString(std::string_view text)
{
    std::string plain(text);
    // Commas go wherever they stand: "1,234.5" gives 1234.5, but "1,5" gives 15.
    std::erase(plain, ',');
    return TextToNumber(plain);
}

double maxVal(const std::vector<double>& numbers)
{
    // For an empty list max_element returns the end, which must not be read.
    return numbers.empty() ? std::nan("") : *std::max_element(numbers.begin(), numbers.end());
}

double minVal(const std::vector<double>& numbers)
{
    return numbers.empty() ? std::nan("") : *std::min_element(numbers.begin(), numbers.end());
}

} // namespace TidbitEngine::NumberHelper

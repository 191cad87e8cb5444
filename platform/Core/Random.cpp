#include "platform/Core/Random.h"

#include "platform/Core/Run.h"

namespace Platform {

Random::Random() : _generator(Run::Current().Settings().seed) {}

double Random::Next()
{
    // The standard distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>(PerRun<Random>()._generator() >> 11) * 0x1p-53;
}

} // namespace Platform

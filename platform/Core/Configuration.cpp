/*
 * Hands out the run's one set of server addresses, made on first use.
 */
#include "platform/Core/Configuration.h"

#include "platform/Core/Run.h"

namespace Platform {

Configuration& Configuration::Current()
{
    return PerRun<Configuration>();
}

} // namespace Platform

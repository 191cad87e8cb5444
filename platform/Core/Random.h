#pragma once

#include "platform/Core/Object.h"

#include <random>

namespace Platform {

/// The run's source of chance. One seed gives the same values on every host.
class Random : public Object
{
public:
    Random();

    /// A real from 0 (included) to 1 (excluded).
    static double Next();

private:
    std::mt19937_64 _generator;
};

} // namespace Platform

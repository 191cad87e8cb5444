#pragma once

#include <stdexcept>

namespace Platform {

/// What our own code raises. One that nobody catches ends the callback it was raised in, and is logged.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform

#pragma once

#include <stdexcept>
#include <string>

namespace StandIn {

enum class Status
{
    Ok = 200,
    Malformed = 400,
    Unsigned = 401,
    TooDear = 402,
    Forbidden = 403,
    Unknown = 404,
    WrongMethod = 405,
    NotNow = 409,
    Broken = 500,
};

/// Ends a request with nothing changed. Its text never quotes what was sent, which may be a token.
struct Refusal : std::runtime_error
{
    Refusal(Status why, const std::string& text) : std::runtime_error(text), status(why) {}

    Status status;
};

inline void Require(bool condition, Status otherwise, const std::string& text)
{
    if (!condition)
        throw Refusal(otherwise, text);
}

} // namespace StandIn

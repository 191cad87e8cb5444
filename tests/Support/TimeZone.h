#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Tests {

/// Puts the process in a time zone for a while.
class TimeZone
{
public:
    /// One hour ahead of UTC, and two from 29 March to 25 October in 2026.
    static constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule)
    {
        if (const char* before = std::getenv("TZ"))
            _before = before;
        setenv("TZ", rule, 1);
        tzset();
    }

    ~TimeZone()
    {
        _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _before;
};

} // namespace Tests

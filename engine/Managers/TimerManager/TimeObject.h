/*
 * Holds a length of time split into days, hours, minutes and seconds.
 */
#pragma once

namespace TidbitEngine {

struct TimeObject
{
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    bool operator==(const TimeObject&) const = default;
};

} // namespace TidbitEngine

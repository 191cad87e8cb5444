#pragma once

#include "platform/Core/EventDispatcher.h"
#include "platform/Core/Time.h"

namespace Platform {

/// The beat of the stage. Frames fall on fixed moments of the run's clock, and only happen while someone needs them.
class Frames : public EventDispatcher
{
public:
    static constexpr int PER_SECOND = 60;

    /// Sent in each frame, in this order.
    static constexpr std::string_view ADVANCE = "advance";
    static constexpr std::string_view ADVANCED = "advanced";

    static Frames& Current();

    /// A longer gap between ticks is no slow machine but a sleeping one, and only its end has frames.
    static constexpr Millis LONGEST_STALL = 60'000;

    /// The moment of the next frame.
    static Millis Next();

    Millis NextDeadline() const;
    void RunFrame();
};

} // namespace Platform

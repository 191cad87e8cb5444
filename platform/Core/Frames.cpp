/*
 * Places frames on a fixed grid of the run's clock and sends both frame events in order.
 */
#include "platform/Core/Frames.h"

#include "platform/Core/Run.h"

#include <algorithm>

namespace Platform {

Frames& Frames::Current()
{
    return PerRun<Frames>();
}

Millis Frames::Next()
{
    const Millis time = std::max(Now(), Run::Current().HostTime() - LONGEST_STALL);
    const Millis frame = time * PER_SECOND / 1000 + 1;
    // Rounds up, so the frames after 0 fall on 17, 34 and 50. Rounded down, the first would be 16,
    // which still counts as frame 0 and would give 16 again.
    return (frame * 1000 + PER_SECOND - 1) / PER_SECOND;
}

Millis Frames::NextDeadline() const
{
    return HasListener(ADVANCE) || HasListener(ADVANCED) ? Next() : NEVER;
}

void Frames::RunFrame()
{
    Dispatch(ADVANCE);
    Dispatch(ADVANCED);
}

} // namespace Platform

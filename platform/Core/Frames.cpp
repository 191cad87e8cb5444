#include "platform/Core/Frames.h"

#include "platform/Core/Run.h"

namespace Platform {

Frames& Frames::Current()
{
    return PerRun<Frames>();
}

Millis Frames::After(Millis time)
{
    const Millis frame = time * PER_SECOND / 1000 + 1;
    return (frame * 1000 + PER_SECOND - 1) / PER_SECOND;
}

Millis Frames::NextDeadline() const
{
    return HasListener(ADVANCE) || HasListener(ADVANCED) ? After(Now()) : NEVER;
}

void Frames::RunFrame()
{
    Dispatch(ADVANCE);
    Dispatch(ADVANCED);
}

} // namespace Platform

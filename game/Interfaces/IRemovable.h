#pragma once

#include "game/Namespace.h"

namespace BosswickCom {

/// A panel of a screen, which its screen tears down when it unloads.
class IRemovable
{
public:
    virtual ~IRemovable() = default;

    /// Stops the panel's timers and tweens, lets go of its listeners, the event bus's too, and removes its children.
    virtual void RemoveAll() = 0;
};

} // namespace BosswickCom

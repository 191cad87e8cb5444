#pragma once

#include "game/Namespace.h"

namespace BosswickCom {

/// A pop-up window, which must also be a display object. It is opened only with `CreateWindow` and closed only with
/// `RemoveWindow` of `WindowManager`.
class IWindow
{
public:
    virtual ~IWindow() = default;

    /// Lets go of the window's listeners and children, once it is off the display.
    virtual void Remove() = 0;
};

} // namespace BosswickCom

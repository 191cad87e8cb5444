#pragma once

#include "game/Namespace.h"
#include "platform/Core/Callback.h"
#include "platform/Core/Run.h"

namespace BosswickCom {

/// The screens that the model asks for, each with the roll-over transition. Start-up fills them in: the model names
/// no screen itself. One that is not filled in does nothing.
struct ScreenRequests : Object
{
    static ScreenRequests& Current() { return PerRun<ScreenRequests>(); }

    Callback<> showJail;
    Callback<> showMain;
};

} // namespace BosswickCom

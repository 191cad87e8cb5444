#pragma once

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Namespace.h"

/// Every change of screen after the first is a roll-over of one second.
namespace BosswickCom::ScreenChange {

constexpr double SECONDS = 1;

/// A change to a new screen of one kind, such as `&RollOverTo<RaidsScreen>`, which tells whether it was made.
using Switch = bool (*)();

/// For a click: refused while a transition runs, and then no screen is built, since building one would take the
/// windows from the screen that stays. Tells whether the change was made.
template <class Screen>
bool RollOverTo()
{
    ScreenManager& screens = ScreenManager::Instance();
    if (screens.InTransition())
        return false;
    screens.changeSceneWithTransition(*New<Screen>(), ScreenManager::ROLLOVER, SECONDS, Ease::QuintInOut);
    return true;
}

/// For a reply: made as soon as a running transition ends, so that the player is never left on the old screen.
template <class Screen>
void RollOverWhenFree()
{
    ScreenManager::Instance().AfterTransition(Callback<>{[] { RollOverTo<Screen>(); }});
}

} // namespace BosswickCom::ScreenChange

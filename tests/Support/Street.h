#pragma once

#include "game/Screens/GameScreen.h"
#include "platform/Clips/Clip.h"

namespace Tests {

/// A screen with the town's picture on it, on which windows open as they do on the town.
struct Street : BosswickCom::GameScreen
{
    Street() { AddChild(Platform::Clip::Create("GamePlayingBG")); }
};

} // namespace Tests

#pragma once

#include "game/Screens/GameScreen.h"

namespace BosswickCom {

/// A card for each raid, with its attempts and a button to start it.
class RaidsScreen : public GameScreen
{
public:
    RaidsScreen();
};

} // namespace BosswickCom

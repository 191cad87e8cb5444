#pragma once

#include "game/Screens/GameScreen.h"

namespace BosswickCom {

/// The opponents whom the server chose for the player, each with an Attack button.
class OpponentsScreen : public GameScreen
{
public:
    OpponentsScreen();
};

} // namespace BosswickCom

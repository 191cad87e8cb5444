#pragma once

#include "game/Screens/GameScreen.h"

namespace BosswickCom {

/// A card for each gauntlet, with its attempts and a button to start it.
class GuantletScreen : public GameScreen
{
public:
    GuantletScreen();
};

} // namespace BosswickCom

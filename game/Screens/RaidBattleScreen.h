#pragma once

#include "game/Screens/GameScreen.h"

namespace BosswickCom {

/// A raid, wave after wave, from what `BattleManager` has built.
class RaidBattleScreen : public GameScreen
{
public:
    RaidBattleScreen();
};

} // namespace BosswickCom

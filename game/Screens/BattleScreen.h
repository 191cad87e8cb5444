#pragma once

#include "game/Screens/GameScreen.h"

namespace BosswickCom {

/// The fights against a player, the cops or the bosses of a gauntlet, from what `BattleManager` has built.
class BattleScreen : public GameScreen
{
public:
    BattleScreen();
};

} // namespace BosswickCom

#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// The holdings of the empire, whose levels raise what the player gains.
class EmpireScreen : public FeatureScreen
{
public:
    EmpireScreen();
};

} // namespace BosswickCom

#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// A card for each gauntlet, with its attempts and a button to start it.
class GuantletScreen : public FeatureScreen
{
public:
    GuantletScreen();

    /// Plays the song of the town, unless one plays already.
    void update() override;
};

} // namespace BosswickCom

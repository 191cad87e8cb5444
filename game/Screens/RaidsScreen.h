#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// A card for each raid, with its attempts and a button to start it.
class RaidsScreen : public FeatureScreen
{
public:
    RaidsScreen();

    /// Plays the song of the town, unless one plays already.
    void update() override;
};

} // namespace BosswickCom

#pragma once

#include "game/Screens/FeatureScreen.h"

namespace BosswickCom {

/// The opponents whom the server chose for the player, each with an Attack button, under the player's rank.
class OpponentsScreen : public FeatureScreen
{
public:
    OpponentsScreen();

    /// Plays the song of the town, unless one plays already.
    void update() override;

private:
    /// Centred at the top: "YourRankText" and under it the account's rank as it is now.
    void AddRankHeader();
};

} // namespace BosswickCom

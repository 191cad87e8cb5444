#pragma once

#include "game/Screens/GameScreen.h"

namespace BosswickCom {

/// Where a player who lost to a cop sits out the term of the account's jail record, or buys out for goldfish, with
/// the goldfish shop below. Only the server's word that the player is free leads back to the town.
class JailScreen : public GameScreen
{
public:
    /// The account must have a jail record with a leave time.
    JailScreen();

    void unload() override;
};

} // namespace BosswickCom

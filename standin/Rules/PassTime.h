#pragma once

#include "standin/Rules/Dice.h"
#include "standin/Rules/Player.h"

namespace StandIn {

/// Brings about all that has fallen due since the player's last request. Only the harvest waits to be asked for.
void PassTime(Player& player, Time now, const Dice& dice);

} // namespace StandIn

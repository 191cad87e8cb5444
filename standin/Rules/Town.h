#pragma once

#include "standin/Rules/Player.h"

/// Those whom the computer runs, as one player meets them.
namespace StandIn::Town {

/// Rivals keep their order on the ladder, and the player stands somewhere between them.
Fighter Rival(const Player& player, const Row& rival);
/// A page of the rivals just above the player, and a page of ever easier ones below.
std::vector<Fighter> Opponents(const Player& player);
/// The rival first, then henchmen from further down the ladder.
std::vector<Fighter> RivalSquad(const Player& player, const Row& rival);

/// Friends keep pace with the player's level.
Fighter Friend(const Player& player, const Row& companion);
/// The player first.
std::vector<Fighter> Squad(const Player& player);

std::vector<Fighter> Bosses(const Player& player, const Row& gauntlet);

struct Wave
{
    Amount creatures;
    Strength strength; ///< Of each.
    Amount purrweed;
};

Wave RaidWave(const Row& raid, Amount number);
Loot RaidLoot(const Row& raid, Amount firstWave, Amount lastWave);

} // namespace StandIn::Town

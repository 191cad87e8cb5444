/*
 * Builds the fighters and raid waves that a player meets, from the catalogues and the player's own
 * level and rank. Nothing is stored: the same player and row give the same result each time.
 * Rivals are ranked around the player, while friends and bosses take their level from the
 * player's.
 */
#include "standin/Rules/Town.h"

#include "standin/Rules/Catalogues.h"
#include "standin/Rules/Tuning.h"

namespace StandIn::Town {
namespace {

// Counted from 1 by the row's position in memory, so the argument must be the catalogue's own row
// and not a copy.
Amount PlaceOf(const Row& rival)
{
    return &rival - Catalogue().rivals.Rows().data() + 1;
}

// Wave 1 is at the unlocking level. Fractions are cut off: at 0.5 levels a wave, wave 4 adds 1.5,
// which counts as 1.
Amount LevelOfWave(const Row& raid, Amount number)
{
    return raid["lvl_unlocked"] + static_cast<Amount>(static_cast<double>(number - 1) * raid.Real("levelsPerWave"));
}

} // namespace

// Rivals from the player's rank downwards move one place down. For a player of rank 5, rival 4
// keeps rank 4 and rival 5 gets rank 6.
Fighter Rival(const Player& player, const Row& rival)
{
    const Amount place = PlaceOf(rival);
    return Fighter::Of(rival, rival["level"], place < player.rank ? place : place + 1);
}

std::vector<Fighter> Opponents(const Player& player)
{
    const Table& rivals = Catalogue().rivals;
    constexpr Amount PAGE = Tuning::OPPONENTS_A_PAGE;
    // Keeps a full page on both sides, so near the top the first page also holds rivals below the
    // player.
    const Amount nextUp = std::clamp(player.rank - 1, PAGE, rivals.Size() - PAGE);
    // Shrinks near the foot so that the last step stays on the ladder. Rank 50 of 100 rivals gives
    // places 44 to 49, then 52, 55 and so on to 67.
    const Amount stride = std::min((rivals.Size() - nextUp) / PAGE, Tuning::EASY_OPPONENT_STRIDE);

    std::vector<Fighter> opponents;
    for (Amount step = 1 - PAGE; step <= PAGE; ++step)
        opponents.push_back(Rival(player, rivals.At(nextUp + (step > 0 ? step * stride : step))));
    return opponents;
}

std::vector<Fighter> RivalSquad(const Player& player, const Row& rival)
{
    std::vector<Fighter> squad{Rival(player, rival)};
    for (Amount below = 1; below <= rival["henchmen"]; ++below) {
        const Row& henchman = Catalogue().rivals.At(PlaceOf(rival) + below);
        squad.push_back(Rival(player, henchman).WithHealth(Tuning::SIDEKICK_HEALTH));
    }
    return squad;
}

Fighter Friend(const Player& player, const Row& companion)
{
    const Amount level = Times(player.level, companion.Real("pace"));
    return Fighter::Of(companion, level, player.rank).WithHealth(Tuning::SIDEKICK_HEALTH);
}

std::vector<Fighter> Squad(const Player& player)
{
    std::vector<Fighter> squad{player.AsFighter()};
    for (const auto& [slot, member] : player.squad)
        squad.push_back(Friend(player, Catalogue().friends.Find(member)));
    return squad;
}

std::vector<Fighter> Bosses(const Player& player, const Row& gauntlet)
{
    std::vector<Fighter> bosses;
    for (const Row& boss : Catalogue().bosses.Rows()) {
        if (boss["gauntlet"] == gauntlet.GetId())
            bosses.push_back(Fighter::Of(boss, player.level, player.rank));
    }
    return bosses;
}

Wave RaidWave(const Row& raid, Amount number)
{
    // Waves come in rounds of three, from a few strong creatures to a weak crowd, and the crowds grow.
    constexpr Amount ROUND = 3;
    constexpr Amount WAVES_PER_EXTRA_CREATURE = 20;
    const Amount creatures =
        std::min(1 + (number - 1) % ROUND + number / WAVES_PER_EXTRA_CREATURE, Tuning::FORMATION_SIZE);
    // Four creatures have half the usual health and attack each, so together they have twice as
    // much of both. Defense is not shared out.
    const double share = 1 / std::sqrt(creatures);

    const Strength usual = Strength::Usual(LevelOfWave(raid, number));
    return {creatures,
            {Times(usual.health, raid.Real("health") * share), Times(usual.attack, raid.Real("attack") * share),
             Times(usual.defense, raid.Real("defense"))},
            RaidLoot(raid, number, number).purrweed};
}

// Both waves are included. Rounding is done wave by wave, so a raid's purrweed is the exact sum of
// what RaidWave states for its waves.
Loot RaidLoot(const Row& raid, Amount firstWave, Amount lastWave)
{
    Loot loot;
    for (Amount number = firstWave; number <= lastWave; ++number) {
        const Loot usual = UsualLoot(LevelOfWave(raid, number));
        loot.experience += Times(usual.experience, raid.Real("loot"));
        loot.cash += Times(usual.cash, raid.Real("loot"));
        loot.purrweed += Times(usual.purrweed, raid.Real("purrweedLoot"));
    }
    return loot;
}

} // namespace StandIn::Town

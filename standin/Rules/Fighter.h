#pragma once

#include "standin/Rules/Loot.h"
#include "standin/Rules/Table.h"

namespace StandIn {

struct Strength
{
    Amount health = 0;
    Amount attack = 0;
    Amount defense = 0;

    /// What the levels up to this one give.
    static Strength OfLevel(Amount level);
    /// That of a fairly armed player: the measure for everyone whom the computer runs.
    static Strength Usual(Amount level);

    void AddWeapons(const Row& weapon, Amount count);
};

struct Pet
{
    const Row* kind;
    Amount level;

    /// The best that a player of this level could have, trained a little.
    static Pet Usual(Amount ownerLevel);

    /// Its "attack", "defense" or "heal".
    Amount Grown(const char* key) const;
};

struct Fighter
{
    std::string id;
    std::string name;
    Id cat;
    Amount level;
    Amount rank;
    Strength strength;
    Pet pet;

    /// A friend, rival or boss: usual for the level, but for the "might" that its row gives it.
    static Fighter Of(const Row& row, Amount level, Amount rank);

    Fighter WithHealth(double share) const;
};

/// What beating a fighter of this level brings. Levels off the table count as its nearest end.
Loot UsualLoot(Amount level);

} // namespace StandIn

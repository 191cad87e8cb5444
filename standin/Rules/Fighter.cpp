/*
 * Works out how strong the fighters run by the computer are, from the tables of levels, weapons
 * and pets. Fighter::Of puts the level within the table, takes the usual strength and pet for it,
 * and scales health and attack, but not defense, by the row's might.
 */
#include "standin/Rules/Fighter.h"

#include "standin/Rules/Catalogues.h"
#include "standin/Rules/Tuning.h"

namespace StandIn {
namespace {

// Level 0 counts as 1, and one past the end as the last. The table must not be empty, as `clamp`
// needs its bounds in order.
Amount OnTheTable(Amount level)
{
    return std::clamp<Amount>(level, 1, Catalogue().levels.Size());
}

} // namespace

Strength Strength::OfLevel(Amount level)
{
    Strength strength;
    // Gains add up: level 3 has those of rows 1, 2 and 3.
    for (Amount reached = 1; reached <= OnTheTable(level); ++reached) {
        const Row& gains = Catalogue().levels.At(reached);
        strength.health += gains["healthGain"];
        strength.attack += gains["attackGain"];
        strength.defense += gains["defenseGain"];
    }
    return strength;
}

Strength Strength::Usual(Amount level)
{
    Strength strength = OfLevel(level);
    for (const Row& weapon : Catalogue().weapons.Rows()) {
        // A weapon unlocked at level 5 counts from level 6 on.
        if (weapon["lvlUnlocked"] < level)
            strength.AddWeapons(weapon, Times(weapon["maxOwned"], Tuning::USUAL_ARSENAL));
    }
    return strength;
}

void Strength::AddWeapons(const Row& weapon, Amount count)
{
    attack += weapon["attack"] * count;
    defense += weapon["defense"] * count;
}

Pet Pet::Usual(Amount ownerLevel)
{
    // The first pet stands in when none is unlocked. The last fitting row wins, so the "best"
    // rests on the order of the table.
    const Row* best = &Catalogue().pets.At(1);
    for (const Row& kind : Catalogue().pets.Rows()) {
        if (kind["lvlUnlocked"] <= ownerLevel)
            best = &kind;
    }
    // One level of training for every three since the unlocking: unlocked at 4, an owner of level
    // 10 gives 1 + 6 / 3 = 3, if `maxLevel` allows it.
    return {best, std::min(1 + (ownerLevel - (*best)["lvlUnlocked"]) / 3, (*best)["maxLevel"])};
}

Amount Pet::Grown(const char* key) const
{
    // Growth is linear: at level 4, a base of 20 gains the PET_GROWTH share of 60.
    return (*kind)[key] + Times((*kind)[key] * (level - 1), Tuning::PET_GROWTH);
}

Fighter Fighter::Of(const Row& row, Amount level, Amount rank)
{
    level = OnTheTable(level);
    Strength strength = Strength::Usual(level);
    strength.health = Times(strength.health, row.Real("might"));
    strength.attack = Times(strength.attack, row.Real("might"));
    return {std::to_string(row.GetId()), row.Text("name"), row["cat"], level, rank, strength, Pet::Usual(level)};
}

Fighter Fighter::WithHealth(double share) const
{
    Fighter fighter = *this;
    fighter.strength.health = Times(strength.health, share);
    return fighter;
}

Loot UsualLoot(Amount level)
{
    const Row& row = Catalogue().levels.At(OnTheTable(level));
    return {row["lootExperience"], row["lootPurrweed"], row["lootCash"]};
}

} // namespace StandIn

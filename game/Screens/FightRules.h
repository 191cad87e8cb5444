#pragma once

#include "game/Objects/BattleMember.h"

#include <string_view>

namespace BosswickCom {

/// The arithmetic of a fight, apart from any screen: the melee moves, the damage and the computer's choice.
namespace FightRules {

/// A melee blow: the labels it plays between, and the sound that goes with it.
struct Move
{
    std::string_view start;
    std::string_view end;
    std::string_view sound;
};

/// For a roll from 0 to 100: the punch takes 0 to 20, each kick and the upper cut twenty values after it.
const Move& MoveFor(int roll);

/// Damage from the raw value: the cap itself once raw reaches it, else raw rounded up.
double Capped(double raw, double cap);
/// 0 over 0 is 0, so that a fight of two harmless fighters harms nobody; anything else over 0 is without bound.
double Quotient(double numerator, double denominator);

/// A draw of the pool from 1 (included) to 1.25, one for each blow.
double Roll();
/// With the dealer's newest attack buff, the target's newest defence buff and the pets on both sides.
double Damage(const BattleMember& dealer, const BattleMember& target, double roll = Roll());
double AbilityDamage(const BattleMember& dealer, const BattleMember& target, const Ability& ability,
                     double roll = Roll());

/// A uniform pick among the fighter's ready abilities, whose list it shuffles; none when none is ready.
Ref<Ability> ComputerChoice(BattleMember& fighter, Platform::Date now);

} // namespace FightRules

} // namespace BosswickCom

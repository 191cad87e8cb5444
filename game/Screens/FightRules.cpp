/*
 * Turns the stats of two fighters into damage and picks moves and abilities. Damage() and
 * AbilityDamage() differ in the strength they hand to Dealt(), which adds buffs and pets, divides
 * by the target's defence through Quotient() and limits the result through Capped(). Nothing here
 * changes a fighter except ComputerChoice(), which reorders its abilities.
 */
#include "game/Screens/FightRules.h"

#include "engine/Helpers/ArrayHelper.h"
#include "engine/Helpers/NumberHelper.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/BuffsManager.h"

#include <array>
#include <cmath>
#include <limits>

namespace BosswickCom::FightRules {
namespace {

constexpr std::array MOVES{
    Move{"Punch", "PunchEnd", AudioConstants::COMBO_PUNCH},
    Move{"SpinKick", "SpinKickEnd", AudioConstants::SPIN_KICK},
    Move{"HighKick", "HighKickEnd", AudioConstants::HIGH_KICK},
    Move{"RoundKick", "RoundKickEnd", AudioConstants::ROUND_KICK},
    Move{"UpperCut", "UpperCutEnd", AudioConstants::UPPER_CUT},
};

double PetAttack(const BattleMember& fighter)
{
    return fighter.PetObj() ? fighter.PetObj()->Attack() : 0;
}

double PetDefense(const BattleMember& fighter)
{
    return fighter.PetObj() ? fighter.PetObj()->Defense() : 0;
}

/// The attack factor of the dealer's newest attack buff, else 1.
double AttackFactor(const BattleMember& dealer)
{
    const Ref<Buff> buff = BuffsManager::Instance().getBuff(dealer, BuffsManager::ATTACK_TYPE);
    return buff ? buff->Attack() : 1;
}

double TotalDefense(const BattleMember& target)
{
    const Ref<Buff> buff = BuffsManager::Instance().getBuff(target, BuffsManager::DEFENSE_TYPE);
    return target.Defense() + (buff ? buff->Defense() : 0) + PetDefense(target);
}

/// `strength` is what multiplies the dealer's buffed attack before its pet's attack is added.
double Dealt(const BattleMember& dealer, const BattleMember& target, double strength, double roll)
{
    // With attack 10, level 2, no buff or pet and roll 1, a melee blow gives 10 * 8 = 80. Defence
    // 20 makes that 4; defence 5 makes it 16, which the cap brings down to 10. The cap leaves out
    // the buff, so a buff helps against defence but does not lift the limit.
    const double numerator = (dealer.Attack() * AttackFactor(dealer) * strength + PetAttack(dealer)) * roll;
    return Capped(Quotient(numerator, TotalDefense(target)), dealer.Attack() + PetAttack(dealer));
}

} // namespace

const Move& MoveFor(int roll)
{
    if (roll <= 20)
        return MOVES[0];
    // Roll 21 gives 20 / 20 = 1 and roll 100 gives 99 / 20 = 4; a roll above 100 stays on the last
    // move.
    return MOVES[std::min<std::size_t>((roll - 1) / 20, MOVES.size() - 1)];
}

double Capped(double raw, double cap)
{
    return raw >= cap ? cap : std::ceil(raw);
}

double Quotient(double numerator, double denominator)
{
    if (denominator == 0)
        return numerator == 0 ? 0 : std::numeric_limits<double>::infinity();
    return numerator / denominator;
}

double Roll()
{
    return NumberHelper::randRangeNumber(1, 1.25);
}

double Damage(const BattleMember& dealer, const BattleMember& target, double roll)
{
    return Dealt(dealer, target, dealer.Level() * 4.0, roll);
}

double AbilityDamage(const BattleMember& dealer, const BattleMember& target, const Ability& ability, double roll)
{
    return Dealt(dealer, target, (ability.Attack() + dealer.Level() * 2.0) * 4, roll);
}

Ref<Ability> ComputerChoice(BattleMember& fighter, Platform::Date now)
{
    std::vector<Ref<Ability>> abilities = fighter.Abilities();
    ArrayHelper::Shuffle(abilities);
    // The shuffled order is stored before the search, so it remains even when null is returned.
    fighter.Abilities(abilities);
    for (auto ability = abilities.rbegin(); ability != abilities.rend(); ++ability)
        if (!(*ability)->CooldownDate() || *(*ability)->CooldownDate() <= now)
            return *ability;
    return nullptr;
}

} // namespace BosswickCom::FightRules

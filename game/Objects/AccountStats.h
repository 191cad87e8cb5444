#pragma once

#include "game/Objects/BosswickCurrency.h"

namespace BosswickCom {

/// The player's statistics, which a reply replaces whole: a holder of an older one keeps the old values.
class AccountStats
{
public:
    AccountStats(BosswickCurrency currency, std::uint32_t level, double experiencePoints, std::uint32_t health,
                 std::uint32_t maxHealth, std::uint32_t stamina, std::uint32_t maxStamina, double attack,
                 double defense, std::uint32_t unallocatedStats, std::uint32_t rank, Platform::Date rankRewardsDate)
        : _currency(currency), _level(level), _experiencePoints(experiencePoints), _health(health),
          _maxHealth(maxHealth), _stamina(stamina), _maxStamina(maxStamina), _attack(attack), _defense(defense),
          _unallocatedStats(unallocatedStats), _rank(rank), _rankRewardsDate(rankRewardsDate)
    {}
    /// From a statistics row, which an account row also is.
    explicit AccountStats(const Row& row)
        : AccountStats(BosswickCurrency(row), row.Unsigned("level"), row.Real("experiencePoints"),
                       row.Unsigned("health"), row.Unsigned("maxHealth"), row.Unsigned("stamina"),
                       row.Unsigned("maxStamina"), row.Real("attack"), row.Real("defense"),
                       row.Unsigned("unallocatedStats"), row.Unsigned("rank"), row.Date("rank_rewards_time"))
    {}

    const BosswickCurrency& Currency() const { return _currency; }
    std::uint32_t Level() const { return _level; }
    /// A running total, compared with the totals of the level table.
    double ExperiencePoints() const { return _experiencePoints; }
    std::uint32_t Health() const { return _health; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    std::uint32_t Stamina() const { return _stamina; }
    std::uint32_t MaxStamina() const { return _maxStamina; }
    double Attack() const { return _attack; }
    double Defense() const { return _defense; }
    std::uint32_t UnallocatedStats() const { return _unallocatedStats; }
    std::uint32_t Rank() const { return _rank; }
    /// Once the server's clock has passed it, the next rank reward is offered.
    Platform::Date RankRewardsDate() const { return _rankRewardsDate; }

private:
    BosswickCurrency _currency;
    std::uint32_t _level;
    double _experiencePoints;
    std::uint32_t _health;
    std::uint32_t _maxHealth;
    std::uint32_t _stamina;
    std::uint32_t _maxStamina;
    double _attack;
    double _defense;
    std::uint32_t _unallocatedStats;
    std::uint32_t _rank;
    Platform::Date _rankRewardsDate;
};

} // namespace BosswickCom

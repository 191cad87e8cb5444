#pragma once

#include "standin/Rules/Fighter.h"

namespace StandIn {

/// An account with the rules that every script must keep. What breaks one refuses the request.
struct Player : Account
{
    enum class Holding : Id
    {
        Experience = 1,
        Cash = 2,
        Purrweed = 3,
    };

    /// One who has just come to town.
    static Player Newcomer(const std::string& id, Time now);

    Fighter AsFighter() const;
    Amount MaxStamina() const;
    Amount FreePoints() const;
    bool IsRested() const { return stamina == MaxStamina(); }
    bool IsJailed() const { return jailedUntil != 0; }
    bool HasInSquad(const Row& companion) const;

    Amount BonusPercent(const Row& holding) const;
    Loot WithBonuses(Loot loot) const;
    /// Before the bonus.
    Amount Harvest() const;
    Amount ToolPrice(const Row& tool) const;
    Amount HighestWave(const Row& raid) const;
    Amount Jackpot() const;
    /// What a daily task pays grows with the level.
    Loot PayFor(const Row& task) const;
    Amount Progress(const Row& task) const;

    void RequireLevel(Amount needed) const;
    void RequireStamina(Amount needed) const;
    void RequireFreedom() const;

    void PayCash(Amount price);
    void PayGoldfish(Amount price);
    void SpendStamina(Amount cost);
    void RestoreStamina(Amount amount);
    /// Passes the levels that the experience is good for. Nothing falls below 0.
    void Receive(const Loot& loot);
    /// For the daily tasks of that type.
    void CountDeed(const std::string& type, Amount times = 1);

private:
    Amount WithBonus(Amount gain, Holding holding) const;
};

} // namespace StandIn

/*
 * Declares what a raid changes in the common fight: the backdrop, the creatures' choices, steps,
 * blows and sounds, and what follows when a side has fallen. FightScreen drives the turns and
 * calls these overrides, which take the raid's state from the managers, as the class has no fields
 * of its own.
 */
#pragma once

#include "game/Screens/FightScreen.h"

namespace BosswickCom {

/// A raid, wave after wave, from what `BattleManager` has built.
class RaidBattleScreen : public FightScreen
{
public:
    RaidBattleScreen();

private:
    std::string_view BackgroundName() const override;
    void Open() override;
    void DefenderTurn(const Ref<BattleMember>& fighter, const Ref<BattleMember>& target) override;
    Point MeleeGoal(const BattleMember& dealer, const BattleMember& target) const override;
    FightRules::Move ArrivalMove(const BattleMember& dealer) const override;
    double MeleeDamage(const BattleMember& dealer, const BattleMember& target) const override;
    std::string_view DeathSound(const BattleMember& fighter) const override;
    /// No fighter is mirrored in a raid.
    double DriftOf(const BattleMember&) const override { return -1; }
    void DefendersBeaten() override;
    // Ignores who died, since all the creatures of a raid are of its one enemy type.
    Ref<AnimatedMC> MakeCrew(const BattleMember& dead) const override;
    void NextRound() override { SetupNextWave(); }
    void GetResults() override { GetRaidResults(); }
    ScreenChange::Switch NextScreen() const override;
    void ForgetFight() override;

    // Reached from two places: after the last wave, and when the next wave turns out to be empty.
    void Victory();
    void SetupNextWave();
    void GetRaidResults();
};

} // namespace BosswickCom

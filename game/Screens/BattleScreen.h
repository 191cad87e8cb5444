#pragma once

#include "game/Screens/FightScreen.h"

namespace BosswickCom {

/// The fights against a player, the cops or the bosses of a gauntlet, from what `BattleManager` has built.
class BattleScreen : public FightScreen
{
public:
    BattleScreen();

private:
    std::string_view BackgroundName() const override { return "StreetBG"; }
    void Open() override;
    void DefendersBeaten() override;
    Ref<AnimatedMC> MakeCrew(const BattleMember& dead) const override;
    void NextRound() override { SetupNextFight(); }
    void GetResults() override { GetBattleResults(); }
    ScreenChange::Switch NextScreen() const override;

    void Victory();
    /// After the last boss of a gauntlet, or one that cannot be brought on.
    void EndGauntlet();
    /// The next boss of a gauntlet, once the field is clear.
    void SetupNextFight();
    void GetBattleResults();

    bool _isGauntlet;
};

} // namespace BosswickCom

#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Objects/CleanUpCrew.h"
#include "game/Screens/FightRules.h"
#include "game/Screens/GameScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Screens/Stalemate.h"
#include "game/Screens/TurnQueue.h"
#include "game/UI/AbilitesUI.h"
#include "game/UI/BattleUI.h"
#include "game/Windows/LoadingWindow.h"
#include "platform/Tweens/Tween.h"

namespace BosswickCom {

/// The fight that both battle screens play out, from the squads that `BattleManager` has built: the formations,
/// the turns of each cycle, pet heals, melee, the six abilities, hits and deaths, and the crews that clear the field
/// between two rounds. Exactly one action runs at a time, and each starts the next from its last callback. What a
/// screen does differently (background, opening banner, creatures, end of a round, results) are its overrides.
class FightScreen : public GameScreen
{
public:
    void update() override;
    void unload() override;

protected:
    using Fighters = TurnQueue::Fighters;

    FightScreen() = default;
    /// Builds the field, or reports why it could not; a screen that is not built goes back to `NextScreen`.
    void Build();

    virtual std::string_view BackgroundName() const = 0;
    /// The banner whose end starts the first turn.
    virtual void Open() = 0;
    virtual void DefenderTurn(const Ref<BattleMember>& fighter, const Ref<BattleMember>& target);
    /// Where a melee dealer stops, in front of its target.
    virtual Point MeleeGoal(const BattleMember& dealer, const BattleMember& target) const;
    /// The blow played on arrival, with its sound.
    virtual FightRules::Move ArrivalMove(const BattleMember& dealer) const;
    virtual double MeleeDamage(const BattleMember& dealer, const BattleMember& target) const;
    virtual std::string_view DeathSound(const BattleMember& fighter) const;
    /// -1 when the damage text drifts to the left.
    virtual double DriftOf(const BattleMember& fighter) const;
    /// Every defender has fallen.
    virtual void DefendersBeaten() = 0;
    virtual Ref<AnimatedMC> MakeCrew(const BattleMember& dead) const = 0;
    /// The field is clear again.
    virtual void NextRound() = 0;
    virtual void GetResults() = 0;
    virtual ScreenChange::Switch NextScreen() const = 0;
    /// Just before the squads are dropped, at teardown.
    virtual void ForgetFight() {}

    void SetupDefenders();
    void DoTurn();
    void DoAttack(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target);
    void DoAbility(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target, const Ref<Ability>& ability);
    void Ability_Clicked(const Ref<Ability>& ability);
    bool CheckBattleOver();
    /// Whether the player's side won: some of it stands, and the fight did not stall.
    bool IsWon() const { return !_activeAttackers.empty() && !_isGivenUp; }
    void Defeat();
    void CleanUpField();
    /// Asks for the results behind a loading window; the reply's first row of `rows` holds the gains.
    void RequestResults(std::string_view rows);
    void ShowResults(const Value& reply);
    void ResultsFailed();

    BattleUI& Header() { return *_battleUI; }
    AbilitesUI& Bar() { return *_abilitiesUI; }
    Fighters& ActiveAttackers() { return _activeAttackers; }
    Fighters& ActiveDefenders() { return _activeDefenders; }
    static Platform::Date Now();

private:
    void SetupAttackers();
    /// Lays a side's fighters out on the slots of a new formation; `isMirrored` for the defenders'.
    Ref<Clip> SetupSide(Catalogue<BattleMember>& squad, Fighters& active, bool isMirrored);
    void SetupTurns();
    bool IsAttacker(const BattleMember& fighter) const;
    void PetHeal(const Ref<BattleMember>& owner);
    /// The health that the pet gives back rises over its owner, and then goes to the owner's bar.
    void ShowHeal(const Ref<BattleMember>& owner);
    /// A fight that gets nowhere ends as a defeat.
    void GiveUp();
    void Arrived();
    void Blow();
    void Returned();
    void Hit(const Ref<BattleMember>& target, double damage);
    void CreateDamageText(const BattleMember& fighter, double damage);
    /// A text that rises 25 px over the fighter in 1 s, and then goes.
    Ref<Sprite> RiseOver(const BattleMember& fighter, Ref<DisplayObject> label, Callback<> then);
    void BattleDeath(const Ref<BattleMember>& fighter);
    void UpdateHeaderOf(const BattleMember& fighter);
    void TweenHealthBar(const BattleMember& fighter) const;
    void EndOfDamage(const Ref<BattleMember>& dealer);
    void EndOfBuff(const Ref<BattleMember>& dealer);
    void MoveDeadOffScreen(const Ref<CleanUpCrew>& crew);
    void AllCleanedUp(const Ref<CleanUpCrew>& crew);
    void RemoveAll();

    // The six abilities.
    void RapidFire(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target, const Ref<Ability>& ability);
    void CreateBullet(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target);
    void FireBall(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target, const Ref<Ability>& ability);
    void Grenade(const Ref<BattleMember>& dealer, const Ref<Ability>& ability);
    void PowerUp(const Ref<BattleMember>& dealer, const Ref<Ability>& ability);
    void ShieldUp(const Ref<BattleMember>& dealer, const Ref<Ability>& ability);
    void AirStrike(const Ref<BattleMember>& dealer, const Ref<Ability>& ability);
    /// Hits every living fighter of the other side, from the end of its list.
    void HitAll(const Ref<BattleMember>& dealer, const Ref<Ability>& ability);
    /// The middle of the other side's formation, on the stage.
    Point MiddleOfOtherSide(const BattleMember& dealer) const;
    Ref<Sprite> StatsArrow(std::string_view key) const;

    Ref<BattleUI> _battleUI;
    Ref<AbilitesUI> _abilitiesUI;
    Ref<Clip> _attackerFormation;
    Ref<Clip> _defenderformation;
    Fighters _activeAttackers;
    Fighters _activeDefenders;
    TurnQueue _turnsArray;
    Stalemate _stalemate;
    bool _isGivenUp = false;
    std::vector<Ref<CleanUpCrew>> _cleanUpArray;
    Ref<LoadingWindow> _loadingWindow;
    std::string _resultRows;
    bool _isBuilt = false;

    /// The melee under way: who walks, at whom, and the walk to reverse.
    Ref<BattleMember> _dealer;
    Ref<BattleMember> _target;
    Ref<Tween> _walk;
};

} // namespace BosswickCom

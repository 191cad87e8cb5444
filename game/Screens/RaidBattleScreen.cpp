/*
 * Runs a raid as a loop of waves on top of FightScreen. Open shows the wave banner, whose end
 * starts DoTurn; once the defenders are beaten, the raid either ends in Victory or clears the
 * field for SetupNextWave, which brings on new creatures and shows the banner again. Victory stops
 * the player's bar, drops the buffs and, after its own banner, asks for the results. Progress
 * lives in RaidsManager and the squads in BattleManager, so this class stores neither.
 */
#include "game/Screens/RaidBattleScreen.h"

#include "engine/Helpers/NumberHelper.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/BuffsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Screens/RaidsScreen.h"

#include <cmath>

namespace BosswickCom {
namespace {

/// What a creature of each kind shows and sounds like; a cat is none of them.
struct Kind
{
    std::string_view clip;
    std::string_view background;
    std::string_view blow;
    std::string_view death;
};

constexpr Kind KINDS[] = {
    {"Rat", "SewerBG", AudioConstants::RAT_BITE, AudioConstants::RAT_DEATH},
    {"Goblin", "ForestBG", AudioConstants::GOBLIN_PUNCH, AudioConstants::GOBLIN_DEATH},
    {"Knight", "CastleBG", AudioConstants::KNIGHT_SWING, AudioConstants::KNIGHT_DEATH},
};

// Looks a clip name up exactly as written and gives null for one the table lacks, so each caller
// needs its own fallback. The pointer leads into a constant table and stays valid.
const Kind* KindOf(std::string_view clip)
{
    for (const Kind& kind : KINDS)
        if (kind.clip == clip)
            return &kind;
    return nullptr;
}

const std::string& EnemyType()
{
    return RaidsManager::Instance().ActiveRaid()->EnemyType();
}

} // namespace

RaidBattleScreen::RaidBattleScreen()
{
    // Virtual calls made from this constructor reach the overrides of this class; made from
    // FightScreen's constructor, they would not.
    Build();
}

std::string_view RaidBattleScreen::BackgroundName() const
{
    const Kind* kind = KindOf(EnemyType());
    return kind ? kind->background : "StreetBG";
}

void RaidBattleScreen::Open()
{
    Header().ShowWaveTF(std::to_string(RaidsManager::Instance().CurrentWave()), {this, &RaidBattleScreen::DoTurn});
}

void RaidBattleScreen::DefenderTurn(const Ref<BattleMember>& fighter, const Ref<BattleMember>& target)
{
    // A draw of 50 or more from the range 0 to 100 tries an ability. When ComputerChoice finds
    // none to use, control falls through to the plain attack, so the turn is still spent.
    if (!fighter->Abilities().empty() && NumberHelper::randRangeInteger(0, 100) >= 50)
        if (const Ref<Ability> chosen = FightRules::ComputerChoice(*fighter, Now()))
            return DoAbility(fighter, target, chosen);
    DoAttack(fighter, target);
}

Point RaidBattleScreen::MeleeGoal(const BattleMember& dealer, const BattleMember& target) const
{
    const AnimatedMC& walker = *dealer.BattleMc();
    const AnimatedMC& body = *target.BattleMc();
    // Heights differ between clips, so the walker's top is worked out from the target's bottom: a
    // target at y 300 that is 200 high ends at 500, and a walker 150 high is therefore put at 350.
    const DisplayObject& clip = *body.DisplayObj();
    // Feet level with the target's.
    const double y = body.Y() + clip.Height() - walker.DisplayObj()->Height();
    // The attacker stops left of its target by its own width: for a body at x 600 and a walker 120
    // wide, the goal is 480.
    if (BattleManager::Instance().isAttacker(dealer))
        return {std::round(body.X() - walker.DisplayObj()->Width()), y};
    const bool targetsAttacker = BattleManager::Instance().isAttacker(target);
    // A creature stops beyond the right edge of an attacker's clip: body x 100, clip offset -20
    // and width 150 give 230. Towards one of its own side the width is subtracted instead, which
    // gives -70.
    return {std::round(body.X() + clip.X() + (targetsAttacker ? clip.Width() : -clip.Width())), y};
}

FightRules::Move RaidBattleScreen::ArrivalMove(const BattleMember& dealer) const
{
    if (BattleManager::Instance().isAttacker(dealer))
        return FightScreen::ArrivalMove(dealer);
    const Kind* kind = KindOf(dealer.BattleMc()->Name());
    // Creatures share the same two labels and differ in the sound alone; a clip outside the table
    // gets an empty sound name.
    return {"Attack", "AttackEnd", kind ? kind->blow : std::string_view()};
}

double RaidBattleScreen::MeleeDamage(const BattleMember& dealer, const BattleMember& target) const
{
    // The common formula comes first and a creature's result is then doubled: 30 stays 30 for an
    // attacker and becomes 60 for a defender.
    const double damage = FightScreen::MeleeDamage(dealer, target);
    return BattleManager::Instance().isAttacker(dealer) ? damage : 2 * damage;
}

std::string_view RaidBattleScreen::DeathSound(const BattleMember& fighter) const
{
    const std::string& clip = fighter.BattleMc()->Name();
    if (clip == "BattleCat")
        return AudioConstants::CAT_DEATH;
    const Kind* kind = KindOf(clip);
    return kind ? kind->death : std::string_view();
}

void RaidBattleScreen::DefendersBeaten()
{
    const RaidsManager& raids = RaidsManager::Instance();
    // With three waves, beating wave 2 clears the field and beating wave 3 wins, since 3 >= 3.
    if (raids.CurrentWave() >= raids.ActiveRaid()->NumberOfWaves())
        Victory();
    else
        CleanUpField();
}

void RaidBattleScreen::Victory()
{
    Bar().StopAll();
    BuffsManager::Instance().RemoveAllBuffs();
    Header().ShowVictoryTF({this, &RaidBattleScreen::GetRaidResults});
}

Ref<AnimatedMC> RaidBattleScreen::MakeCrew(const BattleMember&) const
{
    return New<AnimatedMC>(EnemyType());
}

void RaidBattleScreen::SetupNextWave()
{
    BattleManager& battle = BattleManager::Instance();
    RaidsManager& raids = RaidsManager::Instance();
    // Must be read before NextWave, because the empty case below writes this value back.
    const std::uint32_t reached = raids.CurrentWave();
    battle.NextWave();
    if (battle.DefenderSquad().empty()) {
        // A wave without creatures ends the raid at the wave reached, from which the next raid starts.
        raids.CurrentWave(reached);
        return Victory();
    }
    SetupDefenders();
    // The header needs the new defender first: updateDefenderHeader reads whichever one it holds
    // and would otherwise show the beaten creature's health.
    Header().Defender(battle.Defender());
    Header().updateDefenderHeader();
    Header().ShowWaveTF(std::to_string(raids.CurrentWave()), {this, &RaidBattleScreen::DoTurn});
}

void RaidBattleScreen::GetRaidResults()
{
    RequestResults("RaidResults");
    RaidsManager::Instance().GetRaidResults({this, &RaidBattleScreen::ShowResults},
                                            {this, &RaidBattleScreen::ResultsFailed});
}

ScreenChange::Switch RaidBattleScreen::NextScreen() const
{
    // Only the function's address is handed over; the raids screen is not built until it is
    // called.
    return &ScreenChange::RollOverTo<RaidsScreen>;
}

void RaidBattleScreen::ForgetFight()
{
    // The next start of a raid asks for its waves again.
    RaidsManager::Instance().RemoveAllWaves();
}

} // namespace BosswickCom

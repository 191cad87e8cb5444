/*
 * Plays a fight between two squads as a chain of animations rather than a loop. Build() lays out
 * the sides, and DoTurn() starts one action, whose callbacks apply its result, ask
 * CheckBattleOver() where health was lost, and call DoTurn() again. These steps share the lists of
 * active fighters and the turn queue, so a death has to leave both. The clearing of bodies and the
 * results run on callbacks of their own. RemoveAll() empties the shared state when the screen
 * goes.
 */
#include "game/Screens/FightScreen.h"

#include "engine/Helpers/ArrayHelper.h"
#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/NumberHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/BuffsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/ResultsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/Stage.h"

#include "platform/Data/Numbers.h"

#include <cmath>

namespace BosswickCom {
namespace {

constexpr double STAGE_WIDTH = Stage::WIDTH;
constexpr double STAGE_HEIGHT = Stage::HEIGHT;
constexpr Point STAGE_MIDDLE{STAGE_WIDTH / 2, STAGE_HEIGHT / 2};
constexpr double WALK_SECONDS = 1;
constexpr double BAR_SECONDS = 0.5;
constexpr double RISE = 25;
constexpr double CREW_SECONDS = 2;
/// The room of a name above its fighter: a little less than the places of a formation's row lie apart.
constexpr double NAME_ROOM = 150;

// Dereferences the clip without a test, so it is for fighters that have one, as those that
// SetupSide() puts in the active lists do.
AnimatedMC& Body(const BattleMember& fighter)
{
    return *fighter.BattleMc();
}

/// The clip inside the holder, mirrored on the defenders' side.
DisplayObject& Inner(const BattleMember& fighter)
{
    return *Body(fighter).DisplayObj();
}

void Play(const Ref<AnimatedMC>& clip, std::string_view label)
{
    if (clip && clip->Animation())
        clip->Animation()->playFrameLabel(label);
}

void PlayOnce(const Ref<AnimatedMC>& clip, std::string_view start, std::string_view end, Callback<> then = nullptr)
{
    if (clip && clip->Animation())
        clip->Animation()->playOnce(start, end, std::move(then));
}

DisplayObject& HealthBar(const BattleMember& fighter)
{
    return Cast<Sprite>(Inner(fighter)).Child("healthMc").Child<DisplayObject>("healthBar");
}

double HealthShare(const BattleMember& fighter)
{
    // Quotient() takes doubles, so 30 of 120 gives 0.25 and not an integer 0; health 0 with a
    // maximum of 0 gives an empty bar.
    return FightRules::Quotient(fighter.Health(), fighter.MaxHealth());
}

void Shadowed(DisplayObject& object)
{
    FilterHelper::dropShadowFilter(object);
}

void Remove(TurnQueue::Fighters& side, const BattleMember& fighter)
{
    std::erase_if(side, [&](const Ref<BattleMember>& member) { return member.Get() == &fighter; });
}

bool HasAbilities(const BattleMember& fighter)
{
    return !fighter.Abilities().empty();
}

/// An effect clip in a holder of its size, turned to face left on the defenders' side.
Ref<Sprite> Effect(std::string_view name, bool isMirrored)
{
    Ref<Sprite> holder = New<Sprite>();
    const Ref<Clip> clip = holder->AddChild(Clip::Create(name));
    if (isMirrored) {
        // Scaled by -1, a clip drawn from its origin reaches left of its own x. Moving it right by
        // its width, say 40, puts it back over 0 to 40, so both sides can place the holder by its
        // left edge.
        clip->SetScaleX(-1);
        clip->SetX(clip->Width());
    }
    holder->IgnorePointer();
    return holder;
}

Platform::Date In(double seconds)
{
    // Rounded to whole milliseconds, since half a cooldown can have a fraction: 7.5 seconds become
    // 7500.
    return Platform::Date::Now() + static_cast<Millis>(std::llround(seconds * 1000));
}

} // namespace

Platform::Date FightScreen::Now()
{
    return Platform::Date::Now();
}

void FightScreen::Build()
{
    // The order matters: later children are drawn over earlier ones, so the background comes
    // first, and SetupTurns() needs the active lists that the two sides fill. update() opens the
    // fight only when this result is true.
    _isBuilt = Guarded("RaidWaves_Complete: ", [&] {
        AddChild(Clip::Create(BackgroundName()));
        BattleManager& battle = BattleManager::Instance();
        _battleUI = AddChild(New<BattleUI>(battle.Attacker(), battle.Defender()));
        _abilitiesUI = AddChild(New<AbilitesUI>(AbilitesUI::Clicked{this, &FightScreen::Ability_Clicked}));
        _abilitiesUI->SetPosition(std::round((STAGE_WIDTH - _abilitiesUI->Width()) / 2),
                                  STAGE_HEIGHT - _abilitiesUI->Height());
        SetupAttackers();
        SetupDefenders();
        SetupTurns();
    });
}

void FightScreen::update()
{
    if (!_isBuilt) {
        // Half built, the screen would leave the player without a way out.
        const ScreenChange::Switch back = NextScreen();
        BattleManager::Instance().AbandonFight();
        ScreenManager::Instance().AfterTransition({this, [back] { back(); }});
        return;
    }
    AudioManager::Instance().playSong(AudioConstants::FIGHT_BREAKS_OUT);
    Open();
}

// The formations.

void FightScreen::SetupAttackers()
{
    _attackerFormation = SetupSide(BattleManager::Instance().AttackerSquad(), _activeAttackers, false);
}

void FightScreen::SetupDefenders()
{
    // On a later round the earlier defenders' formation may still be on the screen and goes first.
    // SetupSide() adds to the active list without clearing it, so the list has to be empty by
    // then.
    if (_defenderformation)
        _defenderformation->RemoveFromParent();
    _defenderformation = SetupSide(BattleManager::Instance().DefenderSquad(), _activeDefenders, true);
}

// Puts the fighters of a squad on the screen, at the places marked by the children of a formation
// clip. A fighter whose position is the index of a marker and who has a clip joins the active
// list; any other is left out of the fight.
Ref<Clip> FightScreen::SetupSide(Catalogue<BattleMember>& squad, Fighters& active, bool isMirrored)
{
    Ref<Clip> formation = AddChild(Clip::Create("BattleFormation"));
    formation->SetY(std::round((STAGE_HEIGHT - formation->Height()) / 2));
    if (isMirrored) {
        formation->SetScaleX(-1);
        formation->SetX(STAGE_WIDTH - formation->Width() / 3);
    } else {
        formation->SetX(formation->Width() / 3);
    }
    const Platform::Date now = Now();
    std::vector<Ref<BattleMember>> ordered(squad.begin(), squad.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->Position() < b->Position(); });
    for (std::size_t index = 0; index < formation->ChildCount(); ++index) {
        DisplayObject& slot = formation->ChildAt(index);
        // Measured in the screen's coordinates, which takes in the formation's place and
        // mirroring, because the bodies become children of the screen and not of the formation.
        const Rect place = slot.BoundsIn(*this);
        for (const Ref<BattleMember>& fighter : ordered) {
            if (fighter->Position() != index || !fighter->BattleMc())
                continue;
            AnimatedMC& body = Body(*fighter);
            body.SetPosition(std::round(place.x + place.width / 2 - body.Width() / 2),
                             std::round(place.y + place.height / 2 - body.Height() / 2));
            HealthBar(*fighter).SetScaleX(HealthShare(*fighter));
            AddChild(body);
            if (const Ref<TextField> name = fighter->NameTextfield()) {
                TextFormat centred = name->Format();
                centred.align = Align::Center;
                name->SetFormat(centred);
                name->SetAutoSize(AutoSize::None);
                // Centred on the clip's own middle, since a swinging tail or arm would move the name. It may be
                // wider than the body, so that a long name keeps a size that can be read; a longer one shrinks
                // rather than lose its end.
                const double room = std::max(NAME_ROOM, 2.0 * body.HalfWidth());
                name->SetWidth(room);
                TextFieldHelper::FitTextWidth(*name, room);
                // Set once more after the fitting, because the centred text and the x below count
                // on a field exactly as wide as the room.
                name->SetWidth(room);
                name->SetPosition(body.X() + body.HalfWidth() - room / 2, body.Y() - name->Height());
                Shadowed(*name);
                AddChild(*name);
            }
            if (const Ref<AnimatedMC> pet = fighter->PetMc()) {
                // The pet shares the body's ground line: a body at y 200 and 100 high with a pet
                // 40 high puts the pet at y 260.
                pet->SetPosition(isMirrored ? body.X() + pet->Width() : body.X() - pet->Width(),
                                 body.Y() + body.Height() - pet->Height());
                AddChild(*pet);
                // The first heal falls due a full cooldown after the side is set up; a cooldown of
                // 30 means 30000 milliseconds.
                if (const Ref<BattlePet> record = fighter->PetObj())
                    record->HealTime(now + Millis{record->HealCooldown()} * 1000);
            }
            active.push_back(fighter);
        }
        // The marker is needed just for its place, but the formation stays on the screen, since
        // MiddleOfOtherSide() measures it.
        slot.SetVisible(false);
    }
    return formation;
}

// The turns.

void FightScreen::SetupTurns()
{
    _turnsArray.NewCycle(_activeAttackers, _activeDefenders);
}

bool FightScreen::IsAttacker(const BattleMember& fighter) const
{
    return BattleManager::Instance().isAttacker(fighter);
}

// Starts one action and returns while it plays; the callbacks of that action call this again. The
// order of the tests decides what a fighter does: a due heal by the pet comes first, then an
// ability, then a blow.
void FightScreen::DoTurn()
{
    if (_turnsArray.Empty()) {
        // The stalemate is asked at the start of a cycle, before the queue is filled again; on a
        // yes the fight ends instead of going on.
        if (_stalemate.NewCycle(_activeAttackers, _activeDefenders))
            return GiveUp();
        SetupTurns();
    }
    const Platform::Date now = Now();
    const Ref<BattleMember> fighter = _turnsArray.Next();
    if (!fighter)
        return;
    const Ref<BattlePet> pet = fighter->PetObj();
    // The pet heals if it has a clip, its owner is hurt and the heal time has come, the exact
    // moment included. This path returns before Done(), which is called for the owner's own
    // action.
    if (fighter->PetMc() && pet && fighter->Health() < fighter->MaxHealth() && pet->HealTime() &&
        now >= *pet->HealTime())
        return PetHeal(fighter);

    const bool isAttacker = IsAttacker(*fighter);
    const Ref<BattleMember> target = ArrayHelper::GetRandomElementOf(isAttacker ? _activeDefenders : _activeAttackers);
    if (!target)
        return;
    if (!isAttacker) {
        DefenderTurn(fighter, target);
    } else if (fighter == BattleManager::Instance().Attacker() && HasAbilities(*fighter)) {
        // The player's fighter uses an ability only when one was clicked, and strikes a blow
        // otherwise. The computer chooses for the other attackers.
        if (const Ref<Ability> chosen = fighter->ActiveAbility())
            DoAbility(fighter, target, chosen);
        else
            DoAttack(fighter, target);
    } else if (const Ref<Ability> chosen =
                   HasAbilities(*fighter) ? FightRules::ComputerChoice(*fighter, now) : nullptr) {
        DoAbility(fighter, target, chosen);
    } else {
        DoAttack(fighter, target);
    }
    _turnsArray.Done(*fighter);
}

void FightScreen::DefenderTurn(const Ref<BattleMember>& fighter, const Ref<BattleMember>& target)
{
    if (const Ref<Ability> chosen = HasAbilities(*fighter) ? FightRules::ComputerChoice(*fighter, Now()) : nullptr)
        DoAbility(fighter, target, chosen);
    else
        DoAttack(fighter, target);
}

void FightScreen::Ability_Clicked(const Ref<Ability>& ability)
{
    const Ref<BattleMember>& player = BattleManager::Instance().Attacker();
    // One ability at a time: clicks are ignored until EndOfDamage() or EndOfBuff() has cleared the
    // one before.
    if (!player || player->ActiveAbility())
        return;
    player->ActiveAbility(ability);
    // With a side empty, as between rounds, the queue is left alone; the choice stays on the
    // fighter and DoTurn() finds it on the player's next turn.
    if (!_activeAttackers.empty() && !_activeDefenders.empty())
        _turnsArray.PutNext(player);
}

// The pet's heal.

void FightScreen::PetHeal(const Ref<BattleMember>& owner)
{
    AudioManager::Instance().playSoundFX(AudioConstants::HEAL_FX);
    const Ref<AnimatedMC> pet = owner->PetMc();
    Play(pet, "Ability");
    const Ref<AnimatedMC> spell = Body(*owner).AddChild(New<AnimatedMC>("HealSpell"));
    // The spell's own clip keeps this callback: a `Ref` to the spell here would keep both for ever once the run
    // ends during the heal.
    PlayOnce(spell, "Heal", "HealEnd", {this, [this, owner, pet, spell = Weak<AnimatedMC>(spell)] {
                                            Play(pet, "Idle");
                                            if (const Ref<AnimatedMC> shown = spell) {
                                                shown->destroy();
                                                shown->RemoveFromParent();
                                            }
                                            ShowHeal(owner);
                                        }});
}

void FightScreen::ShowHeal(const Ref<BattleMember>& owner)
{
    const BattlePet& record = *owner->PetObj();
    TextAsset text = Text(Strings::DAMAGE_FORMAT);
    text.Format().color = 0x00FF00;
    const Ref<TextField> label = TextFieldHelper::CreateTextBox("+" + NumberToText(record.Heal()), text.Format());
    RiseOver(*owner, label,
             {this, [this, owner] {
                  BattlePet& healer = *owner->PetObj();
                  const double sum = owner->Health() + healer.Heal();
                  // Kept to the maximum: 95 plus a heal of 10 with a maximum of 100 gives 100.
                  owner->Health(sum > owner->MaxHealth() ? owner->MaxHealth() : static_cast<std::uint32_t>(sum));
                  TweenHealthBar(*owner);
                  UpdateHeaderOf(*owner);
                  // Set before DoTurn(), whose test would otherwise find the pet due again while
                  // its owner is still hurt.
                  healer.HealTime(Now() + Millis{healer.HealCooldown()} * 1000);
                  DoTurn();
              }});
}

// Shows a label that climbs by RISE above a fighter in one second, takes it off, and then runs the
// given callback. That callback is what continues the turn, so it has to lead to DoTurn().
Ref<Sprite> FightScreen::RiseOver(const BattleMember& fighter, Ref<DisplayObject> label, Callback<> then)
{
    Ref<Sprite> holder = AddChild(New<Sprite>());
    holder->AddChild(*label);
    holder->IgnorePointer();
    Shadowed(*holder);
    const AnimatedMC& body = Body(fighter);
    holder->SetPosition(std::round(body.X() + (body.Width() - holder->Width()) / 2),
                        std::round(body.Y() - holder->Height() / 2));
    Tween::Of(*holder, 1).To(Property::Y, holder->Y() - RISE).OnComplete({this, [holder, then = std::move(then)] {
                                                                              holder->RemoveFromParent();
                                                                              then();
                                                                          }});
    return holder;
}

// Melee.

Point FightScreen::MeleeGoal(const BattleMember& dealer, const BattleMember& target) const
{
    const AnimatedMC& body = Body(target);
    const DisplayObject& inner = Inner(target);
    // The spot beside the target, on the dealer's own side. For a target at x 600 whose inner clip
    // has x 80 and width 80, an attacker stops at 600 + 80 - 160 = 520; for a target at x 100 with
    // inner x 0 and width 80, a defender stops at 180.
    const double x =
        IsAttacker(dealer) ? body.X() + inner.X() - 2 * inner.Width() : body.X() + inner.X() + inner.Width();
    return {std::round(x), body.Y()};
}

FightRules::Move FightScreen::ArrivalMove(const BattleMember&) const
{
    return FightRules::MoveFor(static_cast<int>(NumberHelper::randRangeInteger(0, 100)));
}

double FightScreen::MeleeDamage(const BattleMember& dealer, const BattleMember& target) const
{
    return FightRules::Damage(dealer, target);
}

// A blow runs through DoAttack(), Arrived(), Blow() and Returned(). These callbacks take no
// arguments, so the two fighters and the walk are kept in fields, which hold one blow at a time.
void FightScreen::DoAttack(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target)
{
    _dealer = dealer;
    _target = target;
    const Point goal = MeleeGoal(*dealer, *target);
    Play(dealer->BattleMc(), "Walking");
    // Above the others while it fights.
    AddChild(Body(*dealer));
    // One tween serves both ways: its end calls Arrived(), and after Blow() reverses it, its
    // return to the start calls Returned(). The pointer is kept for that reversal and for
    // RemoveAll().
    _walk = &Tween::Of(Body(*dealer), WALK_SECONDS)
                 .To(Property::X, goal.x)
                 .To(Property::Y, goal.y)
                 .OnComplete({this, &FightScreen::Arrived})
                 .OnReverseComplete({this, &FightScreen::Returned});
}

void FightScreen::Arrived()
{
    const FightRules::Move move = ArrivalMove(*_dealer);
    AudioManager::Instance().playSoundFX(move.sound);
    PlayOnce(_dealer->BattleMc(), move.start, move.end, {this, &FightScreen::Blow});
}

// Damage lands when the move has played out, not on arrival. The target may die here, but the
// dealer still walks back, and the end of the battle is checked in Returned().
void FightScreen::Blow()
{
    Play(_dealer->BattleMc(), "Walking");
    Hit(_target, MeleeDamage(*_dealer, *_target));
    _walk->Reverse();
}

void FightScreen::Returned()
{
    // The fields are cleared before CheckBattleOver() and DoTurn(), because the next turn may
    // start another blow that fills them; clearing later would wipe its state.
    _walk = nullptr;
    Play(_dealer->BattleMc(), "Idle");
    _dealer = nullptr;
    _target = nullptr;
    if (!CheckBattleOver())
        DoTurn();
}

// Hits and deaths.

void FightScreen::Hit(const Ref<BattleMember>& target, double damage)
{
    CreateDamageText(*target, damage);
    // Damage equal to the health kills, so the subtraction below runs just when it leaves
    // something: 12 from 20 leaves 8. A remainder with a fraction is cut, so 4.5 from 20 leaves
    // 15.
    if (damage >= target->Health())
        BattleDeath(target);
    else
        target->Health(static_cast<std::uint32_t>(target->Health() - damage));
    UpdateHeaderOf(*target);
    TweenHealthBar(*target);
}

void FightScreen::UpdateHeaderOf(const BattleMember& fighter)
{
    BattleManager& battle = BattleManager::Instance();
    if (&fighter == battle.Attacker().Get())
        _battleUI->updateAttackerHeader();
    if (&fighter == battle.Defender().Get())
        _battleUI->updateDefenderHeader();
}

void FightScreen::TweenHealthBar(const BattleMember& fighter) const
{
    if (fighter.BattleMc() && fighter.BattleMc()->DisplayObj())
        Tween::Of(HealthBar(fighter), BAR_SECONDS).To(Property::SCALE_X, HealthShare(fighter));
}

double FightScreen::DriftOf(const BattleMember& fighter) const
{
    return IsAttacker(fighter) ? -1 : 1;
}

void FightScreen::CreateDamageText(const BattleMember& fighter, double damage)
{
    const Ref<TextField> field =
        AddChild(TextFieldHelper::CreateTextBox(NumberToText(damage), Text(Strings::DAMAGE_FORMAT).Format()));
    Shadowed(*field);
    const AnimatedMC& body = Body(fighter);
    field->SetPosition(std::round(body.X() + (body.Width() - field->Width()) / 2),
                       std::round(body.Y() + (body.Height() - field->Height()) / 2));
    // From the middle of the body, the number moves half a width sideways and half a height up:
    // for a body 100 wide and 120 high, 50 and 60.
    Tween::Of(*field, 1)
        .To(Property::X, field->X() + DriftOf(fighter) * body.Width() / 2)
        .To(Property::Y, field->Y() - body.Height() / 2)
        .Eased(Ease::CircOut)
        .OnComplete({this, [field] { field->RemoveFromParent(); }});
}

std::string_view FightScreen::DeathSound(const BattleMember&) const
{
    return AudioConstants::CAT_DEATH;
}

// Takes a fighter out of the fight but leaves its body on the field, where CleanUpField() finds a
// defender's later. It does not look whether the battle is over; that is checked once the action
// has ended.
void FightScreen::BattleDeath(const Ref<BattleMember>& fighter)
{
    const std::string_view sound = DeathSound(*fighter);
    if (!sound.empty())
        AudioManager::Instance().playSoundFX(sound);
    fighter->Health(0);
    fighter->IsDead(true);
    PlayOnce(fighter->BattleMc(), "Death", "DeathEnd");
    PlayOnce(fighter->PetMc(), "Death", "DeathEnd");
    BuffsManager::Instance().RemoveMemberBuffs(*fighter);
    // The fighter leaves the active list and the queue together; left in one of them, it could
    // still be a target or get a turn.
    Remove(IsAttacker(*fighter) ? _activeAttackers : _activeDefenders, *fighter);
    _turnsArray.Remove(*fighter);
}

// The abilities.

void FightScreen::DoAbility(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target,
                            const Ref<Ability>& ability)
{
    // Matched as text. The first two strike one target, the third and sixth the whole other side,
    // and the fourth and fifth strengthen the dealer.
    const std::string& id = ability->ID();
    if (id == "1")
        RapidFire(dealer, target, ability);
    else if (id == "2")
        FireBall(dealer, target, ability);
    else if (id == "3")
        Grenade(dealer, ability);
    else if (id == "4")
        PowerUp(dealer, ability);
    else if (id == "5")
        ShieldUp(dealer, ability);
    else if (id == "6")
        AirStrike(dealer, ability);
    // Counted from the cast and not from the end of the animation. ComputerChoice() reads this
    // date to tell which abilities are ready.
    ability->CooldownDate(In(ability->Cooldown_Secs()));
}

void FightScreen::RapidFire(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target,
                            const Ref<Ability>& ability)
{
    AudioManager::Instance().playSoundFX(AudioConstants::GUN_SHOOTS);
    // The three bullets are for show: the damage is a single hit at the end of the shooting clip.
    for (const double delay : {0.2, 0.4, 0.8})
        Tween::DelayedCall(*this, delay, {this, [this, dealer, target] { CreateBullet(dealer, target); }});
    PlayOnce(dealer->BattleMc(), "StandShooting", "StandShootingEnd",
             {this, [this, dealer, target, ability] {
                  Hit(target, FightRules::AbilityDamage(*dealer, *target, *ability));
                  EndOfDamage(dealer);
              }});
}

void FightScreen::CreateBullet(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target)
{
    if (!dealer->BattleMc() || !target->BattleMc())
        return;
    const bool isAttacker = IsAttacker(*dealer);
    const Ref<Sprite> bullet = AddChild(Effect("Bullet", !isAttacker));
    const AnimatedMC& from = Body(*dealer);
    const AnimatedMC& to = Body(*target);
    bullet->SetPosition(isAttacker ? from.X() + from.Width() + bullet->Width() : from.X() - bullet->Width(),
                        std::round(from.Y() + (from.Height() - bullet->Height()) / 2));
    FilterHelper::glowFilter(*bullet, "ff0000", 1, 4, 4, 3);
    AudioManager::Instance().playSoundFX(AudioConstants::BULLET_HIT);
    const double endY = NumberHelper::randRangeInteger(to.Y() + 10, to.Y() + to.HalfHeight());
    Tween::Of(*bullet, 0.3)
        .To(Property::X, isAttacker ? to.X() : to.X() + to.Width() / 2)
        .To(Property::Y, endY)
        .Eased(Ease::Linear)
        .OnComplete({this, [bullet] { bullet->RemoveFromParent(); }});
}

void FightScreen::FireBall(const Ref<BattleMember>& dealer, const Ref<BattleMember>& target,
                           const Ref<Ability>& ability)
{
    // The ball leaves when the casting clip ends and hits when its flight ends. EndOfDamage() has
    // to be the last call, since it may start the next turn.
    PlayOnce(dealer->BattleMc(), "FireBall", "FireBallEnd",
             {this, [this, dealer, target, ability] {
                  AudioManager::Instance().playSoundFX(AudioConstants::FIRE_BALL);
                  const bool isAttacker = IsAttacker(*dealer);
                  const Ref<Sprite> ball = AddChild(Effect("FireBall", !isAttacker));
                  const AnimatedMC& from = Body(*dealer);
                  const AnimatedMC& to = Body(*target);
                  ball->SetPosition(isAttacker ? from.X() + from.Width() + ball->Width() : from.X() - ball->Width(),
                                    std::round(from.Y() + (from.Height() - ball->Height()) / 2));
                  Tween::Of(*ball, 1)
                      .To(Property::X, isAttacker ? to.X() : to.X() + to.Width() - ball->Width())
                      .To(Property::Y, to.Y())
                      .Eased(Ease::Linear)
                      .OnComplete({this, [this, dealer, target, ability, ball] {
                                       AudioManager::Instance().playSoundFX(AudioConstants::FIRE_BALL_BURST);
                                       Hit(target, FightRules::AbilityDamage(*dealer, *target, *ability));
                                       ball->RemoveFromParent();
                                       EndOfDamage(dealer);
                                   }});
              }});
}

void FightScreen::Grenade(const Ref<BattleMember>& dealer, const Ref<Ability>& ability)
{
    PlayOnce(dealer->BattleMc(), "GernadeThrow", "GernadeThrowEnd",
             {this, [this, dealer, ability] {
                  const bool isAttacker = IsAttacker(*dealer);
                  const Ref<Sprite> grenade = AddChild(Effect("GrenadeThow", !isAttacker));
                  const AnimatedMC& from = Body(*dealer);
                  grenade->SetPosition(isAttacker ? from.X() + from.Width() : from.X() - grenade->Width(),
                                       std::round(from.Y() - grenade->Height() / 2));
                  // Half the grenade's size is taken off so that its middle lands on the spot: for
                  // a spot at 600, 300 and a grenade of 40 by 20, the corner goes to 580, 290.
                  const Point landing = MiddleOfOtherSide(*dealer) - Point{grenade->Width() / 2, grenade->Height() / 2};
                  Tween::Of(*grenade, 0.6)
                      .To(Property::X, STAGE_MIDDLE.x - grenade->Width() / 2)
                      .To(Property::Y, STAGE_MIDDLE.y - grenade->Height() / 2)
                      .Eased(Ease::Linear)
                      .OnComplete({this, [this, dealer, ability, grenade, landing] {
                                       // Two tweens, since each axis has its own easing and y is
                                       // the one that bounces. Their length is the same, and the
                                       // one on y carries the turn on.
                                       Tween::Of(*grenade, 1).To(Property::X, landing.x);
                                       Tween::Of(*grenade, 1)
                                           .To(Property::Y, landing.y)
                                           .Eased(Ease::BounceOut)
                                           .OnComplete({this, [this, dealer, ability, grenade] {
                                                            // Stops the tween on x too, in case it has not yet
                                                            // finished, before the grenade is taken off.
                                                            Tween::KillAllOf(*grenade);
                                                            AudioManager::Instance().playSoundFX(
                                                                AudioConstants::GRENADE_EXPLOSION);
                                                            HitAll(dealer, ability);
                                                            grenade->RemoveFromParent();
                                                            EndOfDamage(dealer);
                                                        }});
                                   }});
              }});
}

void FightScreen::PowerUp(const Ref<BattleMember>& dealer, const Ref<Ability>& ability)
{
    AudioManager::Instance().playSoundFX(AudioConstants::POWER_UP);
    PlayOnce(dealer->BattleMc(), "PowerUp", "PowerUpEnd",
             {this, [this, dealer, ability] {
                  Play(dealer->BattleMc(), "Idle");
                  RiseOver(*dealer, StatsArrow(Strings::ATK_TEXT),
                           {this, [this, dealer, ability] {
                                // The ability's attack is stored as a factor, so 2 doubles the
                                // dealer's attack through AttackFactor(). The buff lasts half the
                                // cooldown: 30 seconds give 15. It starts after the arrow has
                                // risen.
                                BuffsManager::Instance().addBuff(
                                    dealer, New<Buff>(ability->Attack(), 0, std::string(BuffsManager::ATTACK_TYPE),
                                                      In(ability->Cooldown_Secs() / 2.0)));
                                EndOfBuff(dealer);
                            }});
              }});
}

void FightScreen::ShieldUp(const Ref<BattleMember>& dealer, const Ref<Ability>& ability)
{
    AnimatedMC& body = Body(*dealer);
    const Ref<Clip> shield = body.AddChild(Clip::Create("Shield"));
    const Rect box = Inner(*dealer).Bounds();
    const Rect own = shield->OwnBounds();
    // Places the shield's own middle on the middle of the fighter's clip. With a box from 0 to 100
    // and a shield drawn from -20 to 20, the shield's middle is 0 and x becomes 50.
    shield->SetPosition(box.x + box.width / 2 - (own.x + own.width / 2),
                        box.y + box.height / 2 - (own.y + own.height / 2));
    shield->SetScale(0);
    shield->IgnorePointer();
    AudioManager::Instance().playSoundFX(AudioConstants::SHIELD_UP);
    // The player's own level, whoever casts it.
    const double level = AccountManager::Instance().Account()->Stats().Level();
    // The defence counts at once, before the shield has grown. An ability of 5 at level 10 adds 50
    // in TotalDefense(). The clip is handed to the buff, since nothing here takes it off again.
    BuffsManager::Instance().addBuff(dealer,
                                     New<Buff>(0, ability->Attack() * level, std::string(BuffsManager::DEFENSE_TYPE),
                                               In(ability->Cooldown_Secs() / 2.0), shield));
    Tween::Of(*shield, 1)
        .To(Property::SCALE_X, 1)
        .To(Property::SCALE_Y, 1)
        .OnComplete(
            {this, [this, dealer] {
                 RiseOver(*dealer, StatsArrow(Strings::DEF_TEXT), {this, [this, dealer] { EndOfBuff(dealer); }});
             }});
}

// The plane flies to the middle of the stage, then two movements run side by side: the plane
// leaves at the far edge and the bomb falls. The turn goes on from the bomb; the plane just takes
// itself off.
void FightScreen::AirStrike(const Ref<BattleMember>& dealer, const Ref<Ability>& ability)
{
    PlayOnce(dealer->BattleMc(), "AirStrike", "AirStrikeEnd",
             {this, [this, dealer, ability] {
                  const bool isAttacker = IsAttacker(*dealer);
                  const Ref<Sprite> plane = AddChild(Effect("BomberPlane", !isAttacker));
                  plane->SetPosition(isAttacker ? -plane->Width() : STAGE_WIDTH, _battleUI->Y() + _battleUI->Height());
                  AudioManager::Instance().playSoundFX(AudioConstants::BOMBER_FLY_BY);
                  Tween::Of(*plane, 1.5)
                      .To(Property::X, STAGE_MIDDLE.x - plane->Width() / 2)
                      .Eased(Ease::Linear)
                      .OnComplete({this, [this, dealer, ability, plane, isAttacker] {
                                       const Ref<Sprite> bomb = AddChild(New<Sprite>());
                                       const Ref<Clip> clip = bomb->AddChild(Clip::Create("Bomb"));
                                       // Centred on the holder's origin, so the bomb turns about
                                       // its own middle and the holder can be sent to the landing
                                       // point as it is, with no half size taken off.
                                       clip->SetPosition(-clip->Width() / 2, -clip->Height() / 2);
                                       bomb->IgnorePointer();
                                       bomb->SetPosition(plane->X() + plane->Width() / 2, plane->Y() + plane->Height());
                                       AudioManager::Instance().playSoundFX(AudioConstants::BOMB_WHISTLE);
                                       const Point landing = MiddleOfOtherSide(*dealer);
                                       Tween::Of(*plane, 1.5)
                                           .To(Property::X, isAttacker ? STAGE_WIDTH : -plane->Width())
                                           .Eased(Ease::Linear)
                                           .OnComplete({this, [plane] { plane->RemoveFromParent(); }});
                                       Tween::Of(*bomb, 1.5)
                                           .To(Property::X, landing.x)
                                           .To(Property::Y, landing.y)
                                           .To(Property::ROTATION, 90)
                                           .Eased(Ease::Linear)
                                           .OnComplete({this, [this, dealer, ability, bomb] {
                                                            AudioManager::Instance().playSoundFX(
                                                                AudioConstants::BOMB_EXPLOSION);
                                                            HitAll(dealer, ability);
                                                            bomb->RemoveFromParent();
                                                            EndOfDamage(dealer);
                                                        }});
                                   }});
              }});
}

void FightScreen::HitAll(const Ref<BattleMember>& dealer, const Ref<Ability>& ability)
{
    // A copy, because a death in Hit() removes the fighter from the active list, which would upset
    // a loop over the list itself. Damage is worked out anew for each target, with its own roll.
    const Fighters others = IsAttacker(*dealer) ? _activeDefenders : _activeAttackers;
    for (auto fighter = others.rbegin(); fighter != others.rend(); ++fighter)
        Hit(*fighter, FightRules::AbilityDamage(*dealer, **fighter, *ability));
}

Point FightScreen::MiddleOfOtherSide(const BattleMember& dealer) const
{
    const Clip& formation = IsAttacker(dealer) ? *_defenderformation : *_attackerFormation;
    const Rect area = formation.BoundsIn(*this);
    return {area.x + area.width / 2, area.y + area.height / 2};
}

Ref<Sprite> FightScreen::StatsArrow(std::string_view key) const
{
    Ref<Sprite> label = New<Sprite>();
    const Ref<Clip> arrow = label->AddChild(Clip::Create("UpStatsArrow"));
    const TextAsset text = Text(key);
    const Ref<TextField> field = label->AddChild(TextFieldHelper::CreateTextBox(text.Text(), text.Format()));
    field->SetPosition(arrow->Width(), std::round((arrow->Height() - field->Height()) / 2));
    return label;
}

void FightScreen::EndOfDamage(const Ref<BattleMember>& dealer)
{
    Play(dealer->BattleMc(), "Idle");
    // Cleared before the next turn, or DoTurn() would cast the player's ability again and further
    // clicks would be ignored.
    dealer->ActiveAbility(nullptr);
    if (!CheckBattleOver())
        DoTurn();
}

// A buff costs nobody health, so there is no need to ask whether the battle is over.
void FightScreen::EndOfBuff(const Ref<BattleMember>& dealer)
{
    dealer->ActiveAbility(nullptr);
    DoTurn();
}

// The end of a round.

bool FightScreen::CheckBattleOver()
{
    // Returns true when the round has ended and the caller must not start another turn. The
    // attackers are looked at first, so two empty sides would count as a defeat.
    if (_activeAttackers.empty()) {
        _abilitiesUI->StopAll();
        Defeat();
        return true;
    }
    if (_activeDefenders.empty()) {
        DefendersBeaten();
        return true;
    }
    return false;
}

void FightScreen::GiveUp()
{
    // The player has not won, and the server still hears of the fight, which it has counted from its start.
    _isGivenUp = true;
    _abilitiesUI->StopAll();
    Defeat();
}

void FightScreen::Defeat()
{
    BuffsManager::Instance().RemoveAllBuffs();
    _battleUI->ShowDefeatTF({this, &FightScreen::GetResults});
}

// Sends a crew for each defender that still has a clip. The pairs in _cleanUpArray count the work
// left: AllCleanedUp() removes them one by one, and the last starts the next round.
void FightScreen::CleanUpField()
{
    Catalogue<BattleMember>& dead = BattleManager::Instance().DefenderSquad();
    for (auto fighter = dead.rbegin(); fighter != dead.rend(); ++fighter) {
        const Ref<BattleMember> target = *fighter;
        if (!target->BattleMc())
            continue;
        const Ref<AnimatedMC> crew = MakeCrew(*target);
        const AnimatedMC& body = Body(*target);
        crew->SetPosition(STAGE_WIDTH + crew->Width(), body.Y());
        Play(crew, "Walking");
        AddChild(*crew);
        const Ref<CleanUpCrew> pair = New<CleanUpCrew>(crew, target);
        _cleanUpArray.push_back(pair);
        Tween::Of(*crew, CREW_SECONDS).To(Property::X, body.X() + body.Width()).OnComplete({this, [this, pair] {
                                                                                                MoveDeadOffScreen(pair);
                                                                                            }});
    }
    // Without a body to fetch no callback would come, so the next round starts from here.
    if (_cleanUpArray.empty())
        NextRound();
}

// Begins when a crew has reached its body. Name and pet vanish at once and their fields are
// emptied, so the fighter keeps no destroyed clip; then crew and body slide off to the right.
void FightScreen::MoveDeadOffScreen(const Ref<CleanUpCrew>& crew)
{
    BattleMember& dead = *crew->Target();
    if (const Ref<TextField> name = dead.NameTextfield()) {
        name->RemoveFromParent();
        dead.NameTextfield(nullptr);
    }
    if (const Ref<AnimatedMC> pet = dead.PetMc()) {
        pet->RemoveFromParent();
        pet->destroy();
        dead.PetMc(nullptr);
    }
    AnimatedMC& source = *crew->Source();
    Tween::KillAllOf(source);
    Tween::Of(source, CREW_SECONDS).To(Property::X, STAGE_WIDTH + source.Width());
    AnimatedMC& body = Body(dead);
    Tween::Of(body, CREW_SECONDS).To(Property::X, STAGE_WIDTH + body.Width()).OnComplete({this, [this, crew] {
                                                                                              AllCleanedUp(crew);
                                                                                          }});
}

void FightScreen::AllCleanedUp(const Ref<CleanUpCrew>& crew)
{
    BattleMember& dead = *crew->Target();
    for (const Ref<AnimatedMC>& clip : {crew->Source(), dead.BattleMc()}) {
        // The crew's own tween may still be running when the body's ends, so tweens are stopped
        // before the clips are destroyed.
        Tween::KillAllOf(*clip);
        clip->RemoveFromParent();
        clip->destroy();
    }
    crew->Source(nullptr);
    dead.BattleMc(nullptr);
    std::erase(_cleanUpArray, crew);
    if (_cleanUpArray.empty())
        NextRound();
}

// The results.

void FightScreen::RequestResults(std::string_view rows)
{
    // Remembered for ShowResults(), which looks up the first of these rows in the reply. The
    // loading window stays until the reply or a failure removes it.
    _resultRows = rows;
    _loadingWindow = New<LoadingWindow>(Text(Strings::LOADING_TEXT));
    WindowManager::Instance().CreateWindow(*_loadingWindow);
}

void FightScreen::ShowResults(const Value& reply)
{
    // All is read before the window opens: an error raised here ends in `ResultsFailed`, through the request.
    const std::optional<Row> gains = Reply::OptionalFirstRow(reply, _resultRows);
    if (!gains)
        return ResultsFailed();
    const double exp = gains->Real("expGain");
    const double purrweed = gains->Real("stolenPurrweed");
    const double cash = gains->Real("stolenCash");
    // The statistics may be missing from the reply; the account is then left as it was and the
    // window gets an empty value.
    const Value stats = Reply::Holds(reply, "AccountStats") ? reply["AccountStats"] : Value();
    // The window applies the statistics only once it has counted up to them.
    if (!stats.IsNone())
        AccountManager::Instance().ReadStats(stats);
    WindowManager::Instance().RemoveWindow(*_loadingWindow);
    WindowManager::Instance().CreateWindow(*New<ResultsWindow>(stats, exp, purrweed, cash, NextScreen()));
}

// Shows the results with zero gains and no statistics, so that the player still has a window that
// is given the next screen.
void FightScreen::ResultsFailed()
{
    if (_loadingWindow)
        WindowManager::Instance().RemoveWindow(*_loadingWindow);
    WindowManager::Instance().CreateWindow(*New<ResultsWindow>(Value(), 0, 0, 0, NextScreen()));
}

// Teardown.

void FightScreen::RemoveAll()
{
    _turnsArray.Clear();
    _activeAttackers.clear();
    _activeDefenders.clear();
    for (const Ref<CleanUpCrew>& crew : _cleanUpArray)
        if (const Ref<AnimatedMC> source = crew->Source())
            source->destroy();
    _cleanUpArray.clear();
    _dealer = nullptr;
    _target = nullptr;
    // Killed rather than left to finish, since Arrived() would use the dealer that was just
    // cleared.
    if (_walk)
        _walk->Kill();
    _walk = nullptr;
    for (const Ref<Sprite>& part : {Ref<Sprite>(_battleUI), Ref<Sprite>(_abilitiesUI)})
        if (part)
            part->RemoveFromParent();
    if (_battleUI)
        _battleUI->RemoveAll();
    if (_abilitiesUI)
        _abilitiesUI->RemoveAll();
    ForgetFight();
    BattleManager::Instance().RemoveAllSquadMembers();
    RemoveChildren();
}

void FightScreen::unload()
{
    RemoveAll();
    AudioManager::Instance().stopSong(AudioConstants::FIGHT_BREAKS_OUT);
    GameScreen::unload();
}

} // namespace BosswickCom

#pragma once

#include "engine/DisplayObjects/AnimatedMC.h"
#include "game/Objects/Ability.h"
#include "game/Objects/BattlePet.h"
#include "platform/Text/TextField.h"

#include <vector>

namespace BosswickCom {

/// One fighter of a battle, with the clips that show it, which it owns.
class BattleMember : public Object
{
public:
    BattleMember(std::string id, Ref<TextField> nameTextfield, std::uint32_t level, std::uint32_t health,
                 std::uint32_t maxHealth, double attack, double defense, double rank, std::uint32_t position,
                 Ref<AnimatedMC> battleMc, Ref<Sprite> spriteImage, std::vector<Ref<Ability>> abilities,
                 Ref<AnimatedMC> petMc = nullptr, Ref<BattlePet> petObj = nullptr)
        : _id(std::move(id)), _nameTextfield(std::move(nameTextfield)), _level(level), _health(health),
          _maxHealth(maxHealth), _attack(attack), _defense(defense), _rank(rank), _position(position),
          _battleMc(std::move(battleMc)), _spriteImage(std::move(spriteImage)), _abilities(std::move(abilities)),
          _petMc(std::move(petMc)), _petObj(std::move(petObj))
    {}

    /// An account id, an opponent's or a cop's id, or a creature's wave number.
    const std::string& ID() const { return _id; }
    /// Shown above the body.
    const Ref<TextField>& NameTextfield() const { return _nameTextfield; }
    void NameTextfield(Ref<TextField> field) { _nameTextfield = std::move(field); }
    std::uint32_t Level() const { return _level; }
    std::uint32_t Health() const { return _health; }
    void Health(std::uint32_t health) { _health = health; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    double Attack() const { return _attack; }
    double Defense() const { return _defense; }
    /// -1 for cops and creatures.
    double Rank() const { return _rank; }
    /// The slot in its squad's formation, from 0.
    std::uint32_t Position() const { return _position; }
    /// The body.
    const Ref<AnimatedMC>& BattleMc() const { return _battleMc; }
    void BattleMc(Ref<AnimatedMC> clip) { _battleMc = std::move(clip); }
    /// The still picture of the battle's header.
    const Ref<Sprite>& SpriteImage() const { return _spriteImage; }
    /// The fighter's own copies.
    const std::vector<Ref<Ability>>& Abilities() const { return _abilities; }
    void Abilities(std::vector<Ref<Ability>> abilities) { _abilities = std::move(abilities); }
    /// None for a fighter without a pet's clip.
    const Ref<AnimatedMC>& PetMc() const { return _petMc; }
    void PetMc(Ref<AnimatedMC> clip) { _petMc = std::move(clip); }
    /// None for a creature.
    const Ref<BattlePet>& PetObj() const { return _petObj; }
    /// The ability chosen for the next action; none when it has none.
    const Ref<Ability>& ActiveAbility() const { return _activeAbility; }
    void ActiveAbility(Ref<Ability> ability) { _activeAbility = std::move(ability); }
    bool IsDead() const { return _isDead; }
    void IsDead(bool isDead) { _isDead = isDead; }

private:
    std::string _id;
    Ref<TextField> _nameTextfield;
    std::uint32_t _level;
    std::uint32_t _health;
    std::uint32_t _maxHealth;
    double _attack;
    double _defense;
    double _rank;
    std::uint32_t _position;
    Ref<AnimatedMC> _battleMc;
    Ref<Sprite> _spriteImage;
    std::vector<Ref<Ability>> _abilities;
    Ref<AnimatedMC> _petMc;
    Ref<BattlePet> _petObj;
    Ref<Ability> _activeAbility;
    bool _isDead = false;
};

} // namespace BosswickCom

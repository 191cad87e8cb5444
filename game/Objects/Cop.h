#pragma once

#include "game/Objects/Reply.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// A kind of cop that a sale may run into. The fighters of a cop fight come from the server, not from here.
class Cop : public Object
{
public:
    Cop(const Row& row, Ref<Sprite> clip)
        : _id(row.Unsigned("id")), _nameID(row.Text("name_id")), _riskID(row.Unsigned("risk_id")),
          _petID(row.Text("pet_id")), _numberOfCops(row.Unsigned("numberOfCops")), _level(row.Unsigned("level")),
          _health(row.Unsigned("health")), _maxHealth(_health), _attack(row.Real("attack")),
          _defense(row.Real("defense")), _lostPercent(row.Unsigned("lostPercent")),
          _jailTimeHours(row.Unsigned("jailTimeHours")), _staminaCost(row.Unsigned("staminaCost")),
          _clip(std::move(clip))
    {}

    /// Sent as `copId`.
    std::uint32_t ID() const { return _id; }
    const std::string& Name_ID() const { return _nameID; }
    /// The buyer's risk at which this cop comes.
    std::uint32_t Risk_ID() const { return _riskID; }
    const std::string& Pet_ID() const { return _petID; }
    std::uint32_t NumberOfCops() const { return _numberOfCops; }
    std::uint32_t Level() const { return _level; }
    std::uint32_t Health() const { return _health; }
    void Health(std::uint32_t health) { _health = health; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    double Attack() const { return _attack; }
    double Defense() const { return _defense; }
    std::uint32_t LostPercent() const { return _lostPercent; }
    std::uint32_t JailTimeHours() const { return _jailTimeHours; }
    /// Stamina needed to fight.
    std::uint32_t StaminaCost() const { return _staminaCost; }
    const Ref<Sprite>& Clip() const { return _clip; }

private:
    std::uint32_t _id;
    std::string _nameID;
    std::uint32_t _riskID;
    std::string _petID;
    std::uint32_t _numberOfCops;
    std::uint32_t _level;
    std::uint32_t _health;
    std::uint32_t _maxHealth;
    double _attack;
    double _defense;
    std::uint32_t _lostPercent;
    std::uint32_t _jailTimeHours;
    std::uint32_t _staminaCost;
    Ref<Sprite> _clip;
};

} // namespace BosswickCom

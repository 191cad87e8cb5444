#pragma once

#include "engine/Managers/TimerManager/CountDownDateTimer.h"
#include "game/Namespace.h"
#include "platform/Display/DisplayObject.h"

namespace BosswickCom {

/// A fighter's timed boost: a factor on its attack, or an addend to its defence.
class Buff : public Object
{
public:
    Buff(double attack, double defense, std::string type, Platform::Date endDate,
         Ref<DisplayObject> buffDisplayObject = nullptr)
        : _attack(attack), _defense(defense), _endDate(endDate), _type(std::move(type)),
          _buffDisplayObject(std::move(buffDisplayObject))
    {}

    /// The factor of an attack buff; 0 in a defence buff.
    double Attack() const { return _attack; }
    /// The addend of a defence buff; 0 in an attack buff.
    double Defense() const { return _defense; }
    Platform::Date EndDate() const { return _endDate; }
    /// Runs while the buff lasts.
    const Ref<CountDownDateTimer>& BuffDuration() const { return _buffDuration; }
    void BuffDuration(Ref<CountDownDateTimer> countdown) { _buffDuration = std::move(countdown); }
    /// `ATTACK_TYPE` or `DEFENSE_TYPE` of the buffs' manager.
    const std::string& Type() const { return _type; }
    /// A picture that the caller put on the fighter's body, which goes when the buff ends.
    const Ref<DisplayObject>& BuffDisplayObject() const { return _buffDisplayObject; }
    void BuffDisplayObject(Ref<DisplayObject> object) { _buffDisplayObject = std::move(object); }

private:
    double _attack;
    double _defense;
    Platform::Date _endDate;
    Ref<CountDownDateTimer> _buffDuration;
    std::string _type;
    Ref<DisplayObject> _buffDisplayObject;
};

} // namespace BosswickCom

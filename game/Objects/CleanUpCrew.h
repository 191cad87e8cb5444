#pragma once

#include "game/Objects/BattleMember.h"

namespace BosswickCom {

/// A clip that walks on and drags a dead defender off the field.
class CleanUpCrew : public Object
{
public:
    CleanUpCrew(Ref<AnimatedMC> source, Ref<BattleMember> target)
        : _source(std::move(source)), _target(std::move(target))
    {}

    const Ref<AnimatedMC>& Source() const { return _source; }
    void Source(Ref<AnimatedMC> source) { _source = std::move(source); }
    /// The dead fighter.
    const Ref<BattleMember>& Target() const { return _target; }

private:
    Ref<AnimatedMC> _source;
    Ref<BattleMember> _target;
};

} // namespace BosswickCom

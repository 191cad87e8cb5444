#pragma once

#include "engine/Managers/TimerManager/CountDownDateTimer.h"
#include "game/Namespace.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The running cooldown of one button of the ability bar.
class ActiveCooldowns : public Object
{
public:
    ActiveCooldowns(std::string id, Ref<Clip> abilityCooldownMC, Ref<CountDownDateTimer> countDownTimer)
        : _id(std::move(id)), _abilityCooldownMC(std::move(abilityCooldownMC)),
          _countDownTimer(std::move(countDownTimer))
    {}

    /// The ability's id, "1" to "6".
    const std::string& ID() const { return _id; }
    /// The overlay on the button, whose field `tf` shows the seconds left.
    const Ref<Clip>& AbilityCooldownMC() const { return _abilityCooldownMC; }
    void AbilityCooldownMC(Ref<Clip> overlay) { _abilityCooldownMC = std::move(overlay); }
    const Ref<CountDownDateTimer>& CountDownTimer() const { return _countDownTimer; }
    void CountDownTimer(Ref<CountDownDateTimer> countdown) { _countDownTimer = std::move(countdown); }

private:
    std::string _id;
    Ref<Clip> _abilityCooldownMC;
    Ref<CountDownDateTimer> _countDownTimer;
};

} // namespace BosswickCom

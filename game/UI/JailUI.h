#pragma once

#include "engine/Managers/TimerManager/CountDownDateTimer.h"
#include "game/Interfaces/IRemovable.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Callback.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The countdown of a jail term, from the account's jail record: days, hours, minutes and seconds left.
class JailUI : public Sprite, public IRemovable
{
public:
    /// Called once, a second after the count reached zero.
    explicit JailUI(Callback<> termOver);

    void RemoveAll() override;

private:
    void AddCaption();
    void CountDownTimer_Changed();
    void CountDownTimer_Complete();

    Ref<Clip> _holder;
    Ref<CountDownDateTimer> _countdown;
    Callback<> _cb;
};

} // namespace BosswickCom

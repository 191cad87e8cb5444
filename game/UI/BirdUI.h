#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Timer.h"

namespace BosswickCom {

/// Birds that cross the upper half of the stage now and then, from either side. They take no input.
class BirdUI : public Sprite, public IRemovable
{
public:
    /// The first bird sets off half a second to a second from now.
    BirdUI();

    /// Stops for good: the birds on their way go at once, and no further one sets off.
    void RemoveAll() override;

private:
    void SetOff();
    void Arrive(Clip& bird);

    std::vector<Ref<Clip>> _birds; ///< In the order they set off, which is the order they arrive in.
    Ref<Timer> _timer;
};

} // namespace BosswickCom

#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Callback.h"
#include "platform/Core/Timer.h"

namespace BosswickCom {

/// Goldfish falling head down over the whole stage, one every 100 ms, each for 2 s, after a payment.
class GoldfishRain : public Sprite, public IRemovable
{
public:
    /// Starts at once; `over` is called once, when the last fish has landed.
    explicit GoldfishRain(Callback<> over, std::uint32_t count = 20);

    /// Stops every fish; `over` is not called.
    void RemoveAll() override;

private:
    void CreateGoldfish();
    void RemoveFish(Clip& fish);
    void StopTimer();

    Callback<> _over;
    Ref<Timer> _timer;
    std::vector<Ref<Clip>> _fish; ///< Those falling, the first to land first.
    double _stageWidth;
    double _stageHeight;
};

} // namespace BosswickCom

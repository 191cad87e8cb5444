#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Core/Callback.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// Goldfish falling head down over the whole stage, one every 100 ms, each for 2 s, after a payment.
class GoldfishRain : public Sprite, public IRemovable
{
public:
    /// Starts at once; `over` is called once, when the last fish has landed.
    explicit GoldfishRain(Callback<> over, std::uint32_t count = 20);

    /// Stops every fish; `over` is not called.
    void RemoveAll() override;
};

} // namespace BosswickCom

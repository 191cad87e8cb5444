#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The weapons, six cards a page, each bought for cash in numbers.
class WeaponsContent : public Sprite, public IRemovable
{
public:
    WeaponsContent();

    void RemoveAll() override;
};

} // namespace BosswickCom

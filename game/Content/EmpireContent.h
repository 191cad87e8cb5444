#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The holdings of the empire, four cards, each raised by levels bought for goldfish.
class EmpireContent : public Sprite, public IRemovable
{
public:
    EmpireContent();

    void RemoveAll() override;
};

} // namespace BosswickCom

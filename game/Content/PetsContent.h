#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The pets, four cards a page: equip an owned one, unlock one for goldfish, buy levels for cash.
class PetsContent : public Sprite, public IRemovable
{
public:
    PetsContent();

    void RemoveAll() override;
};

} // namespace BosswickCom

#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The farm tools, eight cards a page, with the purrweed that they make: one bought a click for cash, each then
/// cooling down for a while that goldfish can cut short.
class FarmContent : public Sprite, public IRemovable
{
public:
    FarmContent();

    void RemoveAll() override;

    /// Buys every tool that the player can, when there is one: the server chooses which.
    void BuyAllToolsAvaliable();
};

} // namespace BosswickCom

#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The goldfish packs, nine cards at most, each bought through the pay dialog on the web or the app store on a
/// mobile device, with a rain of goldfish once the server has the payment.
class ShopContent : public Sprite, public IRemovable
{
public:
    ShopContent();

    void RemoveAll() override;
};

} // namespace BosswickCom

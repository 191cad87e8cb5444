#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/ShopItem.h"

namespace BosswickCom {

/// The packs of goldfish on offer.
class ShopManager : public GameManager<ShopManager>
{
public:
    ShopManager() : GameManager("ShopManager") {}

    /// Reports a row that cannot be read, and leaves it out.
    void AddShopItem(const Value& row);
    Catalogue<ShopItem>& ShopItems() { return _items; }

private:
    Catalogue<ShopItem> _items;
};

} // namespace BosswickCom

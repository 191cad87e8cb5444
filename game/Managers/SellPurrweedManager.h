#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/SellPurrweedItem.h"

namespace BosswickCom {

/// The buyers of purrweed on the world map.
class SellPurrweedManager : public GameManager<SellPurrweedManager>
{
public:
    SellPurrweedManager() : GameManager("SellPurrweedManager") {}

    /// Leaves out a buyer without a picture, and reports one whose row cannot be read.
    void AddSellPurrweedItem(const Value& row);
    /// A new picture for 1 to 34; null for any other id.
    static Ref<Sprite> GetSprite(std::uint32_t id);
    Catalogue<SellPurrweedItem>& SellPurrweedItems() { return _buyers; }

private:
    Catalogue<SellPurrweedItem> _buyers;
};

} // namespace BosswickCom

/*
 * Appends one shop item per row, reporting errors without a label.
 */
#include "game/Managers/ShopManager.h"

namespace BosswickCom {

void ShopManager::AddShopItem(const Value& row)
{
    Guarded("", [&] { _items.push_back(New<ShopItem>(Row(row))); });
}

} // namespace BosswickCom

#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/PotionItem.h"

namespace BosswickCom {

/// The stamina potions of the stamina shop.
class PotionsManager : public GameManager<PotionsManager>
{
public:
    PotionsManager() : GameManager("PotionsManager") {}

    /// Leaves out a potion without a picture, and reports one whose row cannot be read.
    void AddPotionItem(const Value& row);
    Catalogue<PotionItem>& PotionItems() { return _potions; }

private:
    Catalogue<PotionItem> _potions;
};

} // namespace BosswickCom

/*
 * Assembles the shop in its constructor around a ShopContent panel, with neither a help button nor
 * a tutorial note.
 */
#include "game/Screens/ShopScreen.h"

#include "game/Content/ShopContent.h"
#include "game/Strings/Strings.h"

namespace BosswickCom {

ShopScreen::ShopScreen() : FeatureScreen("ShopBG")
{
    AddCurrencyBar();
    AddBackArrow();
    AddBoard(Strings::SHOP_BTN_TEXT);
    AddPanel(New<ShopContent>(), Panel::Narrowed);
    Wire();
}

} // namespace BosswickCom

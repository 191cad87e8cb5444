/*
 * Assembles the world map in its constructor from FeatureScreen's building blocks around a centred
 * SellPurrweedContent panel.
 */
#include "game/Screens/WorldMapScreen.h"

#include "game/Content/SellPurrweedContent.h"
#include "game/Strings/Strings.h"

namespace BosswickCom {

WorldMapScreen::WorldMapScreen() : FeatureScreen("WorldBG")
{
    AddBackArrow();
    AddCurrencyBar();
    AddBoard(Strings::WORLD_BTN_TEXT);
    AddHelpButton(Strings::WORLD_MAP_HELP_TEXT);
    AddPanel(New<SellPurrweedContent>(), Panel::Centred);
    // Shares its text with the help button above.
    ShowNote(&TutorialManager::SellComplete, Strings::WORLD_MAP_HELP_TEXT, Strings::OK_TEXT);
    Wire();
}

} // namespace BosswickCom

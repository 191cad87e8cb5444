/*
 * Assembles the weapons screen in its constructor from FeatureScreen's building blocks around a
 * WeaponsContent panel.
 */
#include "game/Screens/WeaponsScreen.h"

#include "game/Content/WeaponsContent.h"
#include "game/Strings/Strings.h"

namespace BosswickCom {

WeaponsScreen::WeaponsScreen() : FeatureScreen("WeaponsBG")
{
    AddCurrencyBar();
    AddBackArrow();
    AddBoard(Strings::WEAPONS_BTN_TEXT);
    AddHelpButton(Strings::WEAPONS_HELP_TEXT);
    AddPanel(New<WeaponsContent>(), Panel::Narrowed);
    // Repeats the help button's text, so both change with that one string.
    ShowNote(&TutorialManager::WeaponsComplete, Strings::WEAPONS_HELP_TEXT, Strings::OK_TEXT);
    Wire();
}

} // namespace BosswickCom

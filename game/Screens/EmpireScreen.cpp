/*
 * Assembles the empire's screen from the parts of `FeatureScreen`, with an `EmpireContent` as its
 * panel; the constructor does all the work, ending with `Wire`.
 */
#include "game/Screens/EmpireScreen.h"

#include "game/Content/EmpireContent.h"
#include "game/Strings/Strings.h"

namespace BosswickCom {

EmpireScreen::EmpireScreen() : FeatureScreen("EmpireBG")
{
    AddCurrencyBar();
    AddBackArrow();
    AddBoard(Strings::EMPIRE_BTN_TEXT);
    AddHelpButton(Strings::EMPIRE_HELP_TEXT);
    AddPanel(New<EmpireContent>(), Panel::AsItIs);
    ShowNote(&TutorialManager::EmpireComplete, Strings::EMPIRE_HELP_TEXT, Strings::SWEET_TEXT);
    Wire();
}

} // namespace BosswickCom

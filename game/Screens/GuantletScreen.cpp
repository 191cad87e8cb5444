/*
 * Assembles the gauntlet page from the parts that `FeatureScreen` offers, and asks for the town's
 * song on update.
 */
#include "game/Screens/GuantletScreen.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/GauntletContent.h"
#include "game/Strings/Strings.h"

namespace BosswickCom {

GuantletScreen::GuantletScreen() : FeatureScreen("OpponentsScreenBG")
{
    AddCurrencyBar();
    AddBackArrow();
    AddBoard(Strings::GUANTLET_BTN_TEXT);
    AddHelpButton(Strings::GUANTLET_HELP_TEXT);
    AddPanel(New<GauntletContent>(), Panel::Narrowed);
    // The note reuses the help button's text, so an edit to that string shows in both places.
    ShowNote(&TutorialManager::GuantletComplete, Strings::GUANTLET_HELP_TEXT, Strings::OK_TEXT);
    Wire();
}

void GuantletScreen::update()
{
    AudioManager::Instance().playSong(AudioConstants::MOBSTER);
}

} // namespace BosswickCom

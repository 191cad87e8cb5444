/*
 * Assembles the raids screen in its constructor from FeatureScreen's building blocks around a
 * RaidsContent panel, while update() asks for the town's song.
 */
#include "game/Screens/RaidsScreen.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/RaidsContent.h"
#include "game/Strings/Strings.h"

namespace BosswickCom {

RaidsScreen::RaidsScreen() : FeatureScreen("OpponentScreenBG")
{
    AddCurrencyBar();
    AddBackArrow();
    AddBoard(Strings::RAIDS_BTN_TEXT);
    AddHelpButton(Strings::RAIDS_HELP_TEXT);
    AddPanel(New<RaidsContent>(), Panel::Centred);
    // The note and the help button show the same text, so a change to that string alters both.
    ShowNote(&TutorialManager::RaidsComplete, Strings::RAIDS_HELP_TEXT, Strings::OK_TEXT);
    Wire();
}

void RaidsScreen::update()
{
    AudioManager::Instance().playSong(AudioConstants::MOBSTER);
}

} // namespace BosswickCom

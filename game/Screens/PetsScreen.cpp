#include "game/Screens/PetsScreen.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/PetsContent.h"
#include "game/Strings/Strings.h"

namespace BosswickCom {

PetsScreen::PetsScreen() : FeatureScreen("OpponentScreenBG")
{
    AddCurrencyBar();
    AddBackArrow();
    AddBoard(Strings::PETS_BTN_TEXT);
    // As wide as it is made, in the middle of the screen's width, which is the board's.
    AddPanel(New<PetsContent>(), Panel::AsItIs);
    AddHelpButton(Strings::PETS_HELP_TEXT);
    ShowNote(&TutorialManager::PetsComplete, Strings::PETS_HELP_TEXT, Strings::SWEET_TEXT);
    Wire();
}

void PetsScreen::update()
{
    AudioManager::Instance().playSong(AudioConstants::MOBSTER);
}

} // namespace BosswickCom

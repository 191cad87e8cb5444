/*
 * Builds the help panel in one pass: it plays the click sound, writes title and message into the
 * panel's fields and wires the close button.
 */
#include "game/Windows/HelpWindow.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"

namespace BosswickCom {

HelpWindow::HelpWindow(const TextAsset& message) : _panel(AddPanel("HelpScreen"))
{
    AudioManager::Instance().playSoundFX(AudioConstants::HELP_BUTTON_CLICK);
    SetTitle(*_panel, Text(Strings::HELP_TEXT));
    ShowMessage(_panel->Field("msgTf"), message);
    WireClose(_panel->Child("closeBtn"));
}

} // namespace BosswickCom

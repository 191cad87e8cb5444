/*
 * Keeps the payload and the opener's callback from construction until the button is clicked, so
 * the opener needs no state of its own for the pending action.
 */
#include "game/Windows/ConfirmWindow.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"

namespace BosswickCom {

ConfirmWindow::ConfirmWindow(const TextAsset& message, Payload payload, PayloadCallback callback)
    : _panel(AddPanel("ConfirmScreen")), _payload(std::move(payload)), _callback(std::move(callback))
{
    ShowMessage(_panel->Field("confirmTf"), message);
    Sprite& button = _panel->Child("confirmBtn");
    SetLabel(button.Field("tf"), Text(Strings::CONFIRM_TEXT));
    _confirm = _panel->AddChild(New<SpriteAsButton>(button, Listener{this, &ConfirmWindow::Confirm}));
    WireClose(_panel->Child("closeBtn"));
}

void ConfirmWindow::Confirm()
{
    // Dead from the first click on, so that a second one sends nothing.
    _confirm->RemoveAllListeners();
    AudioManager::Instance().playSoundFX(AudioConstants::CONFIRM_BUTTON_CLICK);
    // The callback runs while this window is still open, so anything it opens comes up before
    // Close takes this one away.
    _callback(_payload);
    Close();
}

} // namespace BosswickCom

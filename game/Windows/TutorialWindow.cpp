/*
 * Fills the tutorial panel with its speech and button label, and answers the button by running the
 * given callback and closing.
 */
#include "game/Windows/TutorialWindow.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/UI/Look.h"

namespace BosswickCom {

TutorialWindow::TutorialWindow(const TextAsset& speech, const TextAsset& button, Callback<> callback)
    : _panel(AddPanel("TutorialScreen")), _callback(std::move(callback))
{
    constexpr double BACKGROUND_ALPHA = 0.7;
    _panel->Child("bg").SetAlpha(BACKGROUND_ALPHA);
    ShowMessage(_panel->Field("speechTF"), speech);
    Sprite& go = _panel->Child("goBtn");
    TextField& label = go.Field("tf");
    SetLabel(label, button);
    label.SetAutoSize(AutoSize::Center);
    _panel->AddChild(New<SpriteAsButton>(go, Listener{this, &TutorialWindow::On_Go}));
}

void TutorialWindow::On_Go()
{
    // Runs while the note is still open, so a window that the callback opens lies above it.
    _callback();
    Close();
}

} // namespace BosswickCom

/*
 * Builds the settings panel in its constructor: two volume sliders, one under the other, and
 * buttons for the credits, the help and full screen. The sliders do their own work once added; the
 * buttons call back into this class, which opens another window or switches the stage.
 */
#include "game/Windows/SettingsWindow.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Helpers/FilterHelper.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/CreditsWindow.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/Stage.h"

namespace BosswickCom {
namespace {

constexpr std::string_view LABEL_GLOW = "0066CC";

/// The label sits around the middle of its box, whatever the length of its text.
void SetCenteredLabel(TextField& field, const TextAsset& text)
{
    // The label's style and text go in first; the automatic size then grows the field evenly to
    // both sides.
    SetLabel(field, text);
    field.SetAutoSize(AutoSize::Center);
}

} // namespace

SettingsWindow::SettingsWindow()
    : _panel(AddPanel("SettingsScreen")), _songSlider(New<SongSlider>()), _soundFxSlider(New<SoundFxSlider>())
{
    // Each slider lies one slider's height below the one above it, the first below the board's top edge.
    const Rect board = _panel->Child("board").Bounds();
    // Only the music slider is centred on the board; the effects slider copies its x, so the left
    // edges line up even if their widths differ.
    CenterX(*_songSlider, board.x, board.width);
    // The height is read before AddSlider sets the label, so it is that of the bare slider. With a
    // board at 50 and both sliders 20 high, the first lies at 70 and the second at 90.
    AddSlider(*_songSlider, board.y + _songSlider->Height(), Strings::MUSIC_TEXT);
    _soundFxSlider->SetX(_songSlider->X());
    AddSlider(*_soundFxSlider, _songSlider->Y() + _soundFxSlider->Height(), Strings::SFX_TEXT);

    TextField& fullScreen = _panel->Field("fullscreenTf");
    SetCenteredLabel(fullScreen, Text(Strings::FULLSCREEN_TEXT));
    FilterHelper::glowFilter(fullScreen, LABEL_GLOW);
    Sprite& credits = _panel->Child("creditsBtn");
    SetCenteredLabel(credits.Field("tf"), Text(Strings::CREDITS_TEXT));

    _panel->AddChild(New<SpriteAsButton>(credits, Listener{this, &SettingsWindow::On_Credits}));
    _panel->AddChild(New<SpriteAsButton>(_panel->Child("helpBtn"), Listener{this, &SettingsWindow::On_Help}));
    _panel->AddChild(
        New<SpriteAsButton>(_panel->Child("fullscreenBtn"), Listener{this, &SettingsWindow::On_FullScreen}));
    WireClose(_panel->Child("closeBtn"));
}

// Expects x to be set already and sets only y. The slider becomes a child of the window, not of
// the panel, though its place comes from the panel's board.
void SettingsWindow::AddSlider(BaseSlider& slider, double y, std::string_view label)
{
    slider.SetY(y);
    const TextAsset text = Text(label);
    slider.setLabel(text.Text(), text.Format(), LABEL_GLOW, false);
    FilterHelper::dropShadowFilter(slider);
    AddChild(slider);
}

void SettingsWindow::On_Credits()
{
    WindowManager::Instance().CreateWindow(*New<CreditsWindow>());
}

void SettingsWindow::On_Help()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(Strings::SETTINGS_HELP_TEXT)));
}

void SettingsWindow::On_FullScreen()
{
    // Leaving full screen keeps the exact fit.
    Stage& stage = Stage::Current();
    // The stage is asked each time instead of keeping a flag here, so the button still does the
    // right thing when full screen was left by some other way.
    if (stage.IsFullScreen())
        return stage.SetFullScreen(false);
    stage.SetFullScreen(true);
    stage.SetScaleMode(ScaleMode::ExactFit);
}

} // namespace BosswickCom

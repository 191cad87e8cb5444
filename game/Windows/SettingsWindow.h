#pragma once

#include "engine/Assets/Volume/SongSlider.h"
#include "engine/Assets/Volume/SoundFxSlider.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// The volumes of the music and the sound effects with their mute boxes, the full-screen switch, a help text and the
/// credits. What the player changes takes effect and is kept at once, so closing saves nothing.
class SettingsWindow : public Window
{
public:
    SettingsWindow();

private:
    void AddSlider(BaseSlider& slider, double y, std::string_view label);

    void On_Credits();
    void On_Help();
    void On_FullScreen();

    Ref<Clip> _panel;
    Ref<SongSlider> _songSlider;
    Ref<SoundFxSlider> _soundFxSlider;
};

} // namespace BosswickCom

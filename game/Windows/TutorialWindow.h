#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// A note of the tutorial: a speech over a dimmed stage, and one button, which calls back and then closes the note.
/// It plays no sound.
class TutorialWindow : public Window
{
public:
    TutorialWindow(const TextAsset& speech, const TextAsset& button, Callback<> callback);

private:
    void On_Go();

    Ref<Clip> _panel;
    Callback<> _callback;
};

} // namespace BosswickCom

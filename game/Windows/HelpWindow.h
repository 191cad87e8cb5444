#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// The title "HelpText" over a message, and a close button. It plays "HelpButtonClick" as it is built, so that whoever
/// opens it plays nothing.
class HelpWindow : public Window
{
public:
    explicit HelpWindow(const TextAsset& message);

private:
    Ref<Clip> _panel;
};

} // namespace BosswickCom

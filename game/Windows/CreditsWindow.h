#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// The credits, which the panel itself holds, and a close button.
class CreditsWindow : public Window
{
public:
    CreditsWindow();

private:
    Ref<Clip> _panel;
};

} // namespace BosswickCom

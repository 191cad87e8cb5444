#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// A welcome, and then what the player lost to rivals while away, the latest first.
class NewsWindow : public Window
{
public:
    NewsWindow();

private:
    Ref<Clip> _panel;
};

} // namespace BosswickCom

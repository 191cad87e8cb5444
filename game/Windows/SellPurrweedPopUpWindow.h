#pragma once

#include "game/Objects/SellPurrweedItem.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// The tooltip of a buyer on the map: its name and picture, its risk, and the experience and cash it pays. The map
/// adds it and takes it off itself, not through the window manager.
class SellPurrweedPopUpWindow : public Window
{
public:
    explicit SellPurrweedPopUpWindow(const SellPurrweedItem& buyer);

private:
    Ref<Clip> _panel;
};

} // namespace BosswickCom

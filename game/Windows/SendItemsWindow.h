#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// Sends the gift, item "1", to up to 50 friends who play, then tells them through the network.
class SendItemsWindow : public Window
{
public:
    static constexpr std::uint32_t MAX_SENDABLE_ITEMS = 50;

    SendItemsWindow();
};

} // namespace BosswickCom

#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// Sells stamina potions for goldfish. The fights that need more stamina open it too, and look again at the next
/// press of their button.
class StaminaShopWindow : public Window
{
public:
    StaminaShopWindow();
};

} // namespace BosswickCom

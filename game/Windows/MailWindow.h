#pragma once

#include "game/Windows/Window.h"

namespace BosswickCom {

/// The gifts that friends have sent: each claimed alone, or all at once. Only stamina potions can be claimed, and
/// only while the stamina is short.
class MailWindow : public Window
{
public:
    MailWindow();
};

} // namespace BosswickCom

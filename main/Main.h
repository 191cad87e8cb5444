#pragma once

#include "platform/Display/Sprite.h"

namespace PurrweedBosswick {

/// The game's main sprite. Each host's entry point puts it on the stage.
class Main : public Platform::Sprite
{
public:
    Main();
};

} // namespace PurrweedBosswick

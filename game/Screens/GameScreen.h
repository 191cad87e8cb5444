#pragma once

#include "engine/Managers/ScreenManager/IGameScreen.h"
#include "game/Namespace.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The base of the full screens: a sprite whose `update`, `redraw` and `load` do nothing until a screen says
/// otherwise, and whose `unload` tears down the windows still open on it and removes every child.
class GameScreen : public Sprite, public IGameScreen
{
public:
    void update() override {}
    void redraw() override {}
    void load() override {}
    /// A screen that overrides this tears its own panels down first, then calls it.
    void unload() override;

protected:
    enum class Windows
    {
        None,
        OnThis, ///< It becomes the window container at once, before the old screen has gone.
    };

    explicit GameScreen(Windows windows = Windows::OnThis);
};

} // namespace BosswickCom

#pragma once

namespace TidbitEngine {

/// A full screen, which must also be a display object. It builds itself in its constructor and is shown only once.
class IGameScreen
{
public:
    virtual ~IGameScreen() = default;

    /// It has become the current screen.
    virtual void update() = 0;
    virtual void redraw() = 0;
    /// It is being put into the scene container.
    virtual void load() = 0;
    /// It is about to be taken out.
    virtual void unload() = 0;
};

} // namespace TidbitEngine

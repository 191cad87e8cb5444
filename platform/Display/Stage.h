#pragma once

#include "platform/Display/Sprite.h"

namespace Platform {

enum class ScaleMode
{
    KeepProportions, ///< As large as fits, between black bars.
    ExactFit,
};

/// The root of what is shown. Its size in units is the same in any window.
class Stage : public Sprite
{
public:
    static constexpr double WIDTH = 960;
    static constexpr double HEIGHT = 640;
    static constexpr Rect AREA{0, 0, WIDTH, HEIGHT};

    static Stage& Current();

    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
    /// As the game last set it.
    bool IsFullScreen() const { return _isFullScreen; }
    void SetFullScreen(bool isFullScreen);

    /// Between the stage's units and the screen's pixels.
    Point FromScreen(Point pixel) const;
    Point ToScreen(Point onStage) const;

    /// What the pointer would reach at a point: the stage itself where there is nothing.
    Hit HitAt(Point onStage);

    /// Brings the screen up to date.
    void Draw();

private:
    PixelRect Viewport() const;

    ScaleMode _scaleMode = ScaleMode::KeepProportions;
    bool _isFullScreen = false;
    PixelSize _screenSize;
};

} // namespace Platform

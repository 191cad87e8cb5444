/*
 * Ties a stage of fixed size to a window of any size. `Viewport` works out which pixels the stage
 * covers, and pointer conversion and drawing both use it, so what is seen and what is hit agree.
 * It is computed afresh on each call, so a new window size or scale mode counts at once.
 */
#include "platform/Display/Stage.h"

#include "platform/Core/Run.h"
#include "platform/Host/Host.h"
#include "platform/Render/Renderer.h"

#include <algorithm>

namespace Platform {

Stage& Stage::Current()
{
    return PerRun<Stage>();
}

void Stage::SetFullScreen(bool isFullScreen)
{
    _isFullScreen = isFullScreen;
    CurrentHost().window.SetFullScreen(isFullScreen);
}

Point Stage::FromScreen(Point pixel) const
{
    return Matrix::Mapping(Viewport().ToRect(), AREA).Apply(pixel);
}

Point Stage::ToScreen(Point onStage) const
{
    return Matrix::Mapping(AREA, Viewport().ToRect()).Apply(onStage);
}

Hit Stage::HitAt(Point onStage)
{
    const Hit hit = AREA.Contains(onStage) ? HitTest(onStage) : Hit{};
    return hit.target ? hit : Hit{this, this};
}

void Stage::Draw()
{
    Window& window = CurrentHost().window;
    // `exchange` stores the new size and gives the one from the last call, so the renderer is told
    // once for each change.
    if (std::exchange(_screenSize, window.Size()) != window.Size())
        PerRun<Renderer>().ForgetScreen();
    Surface* screen = window.Screen();
    if (!screen)
        return;
    if (const auto changed = PerRun<Renderer>().Update(*screen, Look(), AREA, Viewport()); !changed.empty())
        window.Present(changed);
}

PixelRect Stage::Viewport() const
{
    const PixelSize screen = CurrentHost().window.Size();
    if (_scaleMode == ScaleMode::ExactFit)
        return PixelRect::Of(screen);
    // The tighter side decides. A window of 1920 by 1080 gives min(2, 1.6875), so the picture is
    // 1620 by 1080 and starts at x = 150. At least one pixel is kept each way, because
    // `FromScreen` divides by this size.
    const double scale = std::min(screen.width / WIDTH, screen.height / HEIGHT);
    const int width = std::max(ToPixel(WIDTH * scale), 1);
    const int height = std::max(ToPixel(HEIGHT * scale), 1);
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

} // namespace Platform

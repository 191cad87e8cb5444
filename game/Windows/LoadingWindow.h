#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// A spinner and a text over a dimmed stage, with no button: it stays until its opener takes it off.
///
///     _loading = LoadingWindow::Open();
///     ...
///     WindowManager::Instance().RemoveWindow(*_loading);
class LoadingWindow : public Window
{
public:
    LoadingWindow(const TextAsset& text, double backgroundAlpha = 0.7, std::string_view glowColor = "0066CC");

    /// "LoadingText", opened through the window manager over a request that its opener waits for.
    static Ref<LoadingWindow> Open();
    /// "LoadingText" as a plain child on top of its owner, which takes it off itself.
    static Ref<LoadingWindow> Cover(Sprite& owner);

    TextField& TextBox() const;
    void SetFormat(const TextFormat& format);
    void SetText(std::string_view text);

private:
    Ref<Clip> _panel;
};

} // namespace BosswickCom

/*
 * Fills the panel with a text and a spinner, and offers two ways to show it. Open hands the window
 * to the window manager, while Cover attaches it to a sprite directly, so each needs its matching
 * way of removal.
 */
#include "game/Windows/LoadingWindow.h"

#include "engine/Helpers/FilterHelper.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/WindowManager.h"
#include "platform/Text/TextField.h"

namespace BosswickCom {

LoadingWindow::LoadingWindow(const TextAsset& text, double backgroundAlpha, std::string_view glowColor)
    : _panel(AddPanel("LoadingMC"))
{
    _panel->Child("bg").SetAlpha(backgroundAlpha);
    TextField& field = TextBox();
    // Format and text are applied separately, so SetText can later change the words and leave the
    // format alone.
    SetFormat(text.Format());
    field.SetText(text.Text());
    field.SetEmbedsFonts(false);
    field.SetAutoSize(AutoSize::Center);
    FilterHelper::glowFilter(field, glowColor);
    FilterHelper::dropShadowFilter(field);
    // The child is looked up by exactly this spelling, which has to match the panel's artwork.
    FilterHelper::dropShadowFilter(_panel->Child("spiiner"));
}

Ref<LoadingWindow> LoadingWindow::Open()
{
    auto window = New<LoadingWindow>(Text(Strings::LOADING_TEXT));
    WindowManager::Instance().CreateWindow(*window);
    return window;
}

Ref<LoadingWindow> LoadingWindow::Cover(Sprite& owner)
{
    return owner.AddChild(New<LoadingWindow>(Text(Strings::LOADING_TEXT)));
}

TextField& LoadingWindow::TextBox() const
{
    return _panel->Field("tf");
}

void LoadingWindow::SetFormat(const TextFormat& format)
{
    // A field's format is both its current and its default one.
    TextBox().SetFormat(format);
}

void LoadingWindow::SetText(std::string_view text)
{
    TextBox().SetText(text);
}

} // namespace BosswickCom

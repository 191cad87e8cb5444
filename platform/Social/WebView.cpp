#include "platform/Social/WebView.h"

#include "platform/Display/Keyboard.h"
#include "platform/Display/Stage.h"
#include "platform/Text/TextField.h"

namespace Platform::Social {

WebView::WebView() : _frame(AddChild(Clip::Create("SocialWebView"))), _viewport(Stage::AREA) {}

void WebView::SetViewport(const Rect& viewport)
{
    _viewport = viewport;
    SetPosition(viewport.x, viewport.y);
    _frame->SetScaleX(viewport.width / Stage::WIDTH);
    _frame->SetScaleY(viewport.height / Stage::HEIGHT);
    if (_page) {
        // The pages are drawn for the stage's size, and the frame's bar stays above them.
        const double scale = std::min(viewport.width / Stage::WIDTH, viewport.height / Stage::HEIGHT);
        _page->SetScaleX(scale);
        _page->SetScaleY(scale);
        _page->SetPosition((viewport.width - Stage::WIDTH * scale) / 2, (viewport.height - Stage::HEIGHT * scale) / 2);
    }
}

void WebView::Show(Ref<LocalPage> page, const std::string& address)
{
    if (_page)
        _page->RemoveFromParent();
    _page = AddChild(std::move(page));
    _page->HideBackdrop();
    _frame->Field("addressTf").SetText(address);
    SetViewport(_viewport);
    Keyboard::Current().SetFocus(this);
}

void WebView::Close()
{
    if (_page)
        _page->SetWaiting(true);
    RemoveFromParent();
}

} // namespace Platform::Social

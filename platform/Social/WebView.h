#pragma once

#include "platform/Social/LocalPage.h"

namespace Platform::Social {

/// Where a mobile device shows the network's pages: an opaque frame over its viewport, which takes the keyboard.
class WebView : public Sprite
{
public:
    WebView();

    /// The stage's area that it covers; its page is centred in it.
    void SetViewport(const Rect& viewport);
    const Rect& Viewport() const { return _viewport; }

    /// Shows a page in place of any before it, without the page's backdrop.
    void Show(Ref<LocalPage> page, const std::string& address);
    LocalPage* CurrentPage() const { return _page.Get(); }
    /// Takes the web view off the stage. Closing twice is harmless.
    void Close();

private:
    Ref<Clip> _frame;
    Ref<LocalPage> _page;
    Rect _viewport;
};

} // namespace Platform::Social

#pragma once

#include "platform/Clips/Clip.h"

namespace Platform::Social {

/// A page that the game draws for a service that runs on this computer. Its clip has a `backdrop` over the whole
/// stage, which dims the game and takes its clicks, and buttons with a label in `tf`.
class LocalPage : public Sprite
{
public:
    /// For a page of its own, such as in a web view.
    void HideBackdrop();
    /// While a request runs, no button takes a click.
    void SetWaiting(bool isWaiting);

protected:
    explicit LocalPage(std::string_view clipName);

    Clip& Page() const { return *_page; }
    void SetText(std::string_view field, const std::string& text);
    void OnButton(std::string_view name, Callback<> onClick);

private:
    Ref<Clip> _page;
    std::vector<Ref<DisplayObject>> _buttons;
    bool _isWaiting = false;
};

} // namespace Platform::Social

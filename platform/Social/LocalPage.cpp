#include "platform/Social/LocalPage.h"

#include "platform/Text/TextField.h"

namespace Platform::Social {

LocalPage::LocalPage(std::string_view clipName) : _page(AddChild(Clip::Create(clipName))) {}

void LocalPage::HideBackdrop()
{
    _page->Child<DisplayObject>("backdrop").SetVisible(false);
}

void LocalPage::SetWaiting(bool isWaiting)
{
    constexpr double DIMMED = 0.5;
    _isWaiting = isWaiting;
    for (const auto& button : _buttons) {
        button->SetTakesPointer(!isWaiting);
        button->SetAlpha(isWaiting ? DIMMED : 1);
    }
}

void LocalPage::SetText(std::string_view field, const std::string& text)
{
    _page->Field(field).SetText(text);
}

void LocalPage::OnButton(std::string_view name, Callback<> onClick)
{
    auto& button = _page->Child<DisplayObject>(name);
    button.SetHandCursor(true);
    // A label answers the pointer for itself, and its click reaches the button all the same.
    button.OnClick({this, [this, onClick = std::move(onClick)] {
                        if (!_isWaiting)
                            onClick();
                    }});
    _buttons.emplace_back(&button);
}

} // namespace Platform::Social

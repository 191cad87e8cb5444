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
    button.OnClick({this, [onClick = std::move(onClick)] { onClick(); }});
    _buttons.emplace_back(&button);
}

} // namespace Platform::Social

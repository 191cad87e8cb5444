/*
 * Builds buttons with their labels and keeps a record of each, by which later calls find them.
 * AddButton places the clip, wires it for clicks, hangs the label under it and stores all three
 * under the name. Find, RectOf and StopClicks then work on that list, so they see only buttons
 * added through AddButton, not marks.
 */
#include "game/UI/ButtonBar.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "game/UI/Look.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr std::string_view LABEL_GLOW = "996633";

/// Centred under the button, with its middle on the button's bottom edge.
Ref<TextField> LabelUnder(const DisplayObject& button, std::string_view key)
{
    const TextAsset text = Text(key);
    Ref<TextField> label = TextFieldHelper::CreateTextBox(text.Text(), text.Format());
    label->SetAutoSize(AutoSize::Center);
    // A button at x = 100 that is 80 wide and a label 60 wide give 100 + 40 - 30 = 110.
    label->SetPosition(button.X() + button.Width() / 2 - label->Width() / 2,
                       button.Y() + button.Height() - label->Height() / 2);
    // Its upper half lies over the button, which must still take the click there.
    label->SetTakesPointer(false);
    FilterHelper::dropShadowFilter(label);
    FilterHelper::glowFilter(label, LABEL_GLOW);
    return label;
}

} // namespace

Clip& ButtonBar::AddButton(std::string_view name, std::string_view clip, std::string_view labelKey, const Place& place,
                           const Listener& onClick)
{
    Placed placed{.name = name, .button = Clip::Create(clip)};
    placed.button->SetName(std::string(name));
    // The place is worked out once the clip exists, because it may depend on the clip's size, and
    // before the label, which is positioned from the button.
    const Point at = place(*placed.button);
    placed.button->SetPosition(at.x, at.y);
    placed.wired = New<SpriteAsButton>(*placed.button, onClick, nullptr, nullptr, std::string(name));
    AddChild(*placed.wired);
    placed.label = AddChild(LabelUnder(*placed.button, labelKey));
    _buttons.push_back(std::move(placed));
    // The list holds references to clips, so this one stays valid when the list grows.
    return *_buttons.back().button;
}

const ButtonBar::Placed& ButtonBar::Find(std::string_view name) const
{
    const auto found =
        std::find_if(_buttons.begin(), _buttons.end(), [&](const Placed& placed) { return placed.name == name; });
    // For callers that require the button; RectOf returns nothing for an unknown name instead.
    if (found == _buttons.end())
        throw Error("The bar has no button " + std::string(name) + ".");
    return *found;
}

Clip& ButtonBar::Button(std::string_view name) const
{
    return *Find(name).button;
}

double ButtonBar::LabelBottom(std::string_view name) const
{
    const TextField& label = *Find(name).label;
    return label.Y() + label.Height();
}

Ref<Clip> ButtonBar::AddMark(double scale)
{
    Ref<Clip> mark = AddChild(Clip::Create("ExclamationPoint"));
    mark->SetScale(scale);
    mark->IgnorePointer();
    return mark;
}

std::optional<Rect> ButtonBar::RectOf(const DisplayObject& space, std::string_view name) const
{
    for (const Placed& placed : _buttons)
        if (placed.name == name)
            return placed.button->BoundsIn(space);
    return std::nullopt;
}

void ButtonBar::StopClicks()
{
    // Only the listeners go: the records stay, so names and bounds can still be looked up.
    for (const Placed& placed : _buttons)
        placed.wired->RemoveAllListeners();
}

} // namespace BosswickCom

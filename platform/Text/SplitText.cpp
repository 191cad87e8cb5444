#include "platform/Text/SplitText.h"

#include "platform/Data/Texts.h"
#include "platform/Data/Utf8.h"

#include <algorithm>

namespace Platform {
namespace {

void Substitute(DisplayObject& leaving, DisplayObject& coming)
{
    Sprite* parent = leaving.Parent();
    if (!parent)
        return;
    const auto siblings = parent->Children();
    parent->AddChildAt(coming, std::find(siblings.begin(), siblings.end(), &leaving) - siblings.begin());
    leaving.RemoveFromParent();
}

} // namespace

SplitText::SplitText(TextField& field) : _field(&field)
{
    const TextLayout& layout = field.Layout();
    for (std::size_t i = 0; i < layout.Characters().size(); ++i) {
        const std::string character = Utf8::Encode(layout.Characters().substr(i, 1));
        if (Trim(character).empty())
            continue;
        // The box has room on both sides for a letter that leans out of its place.
        const double margin = layout.LineHeight() / 4;
        const auto letter = AddChild(New<TextField>());
        letter->SetFormat(field.Format());
        letter->SetFormat({.align = Align::Center});
        letter->SetEmbedsFonts(field.EmbedsFonts());
        letter->SetText(character);
        letter->SetSize(letter->TextWidth() + 2 * (margin + TextField::PADDING),
                        letter->TextHeight() + 2 * TextField::PADDING);
        letter->SetPosition(layout.PlaceOf(i + 1).y == layout.PlaceOf(i).y
                                ? layout.PlaceOf(i + 1).x - letter->TextWidth() - margin
                                : layout.PlaceOf(i).x - margin,
                            layout.PlaceOf(i).y);
        letter->SetFilters(field.Filters());
    }
    SetPosition(field.X(), field.Y());
    SetScaleX(field.ScaleX());
    SetScaleY(field.ScaleY());
    SetRotation(field.Rotation());
    SetColors(field.Colors());
    IgnorePointer();
    Substitute(field, *this);
}

void SplitText::Undo()
{
    Substitute(*this, *_field);
}

} // namespace Platform

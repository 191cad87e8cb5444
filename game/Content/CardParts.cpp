/*
 * Makes and places the parts that cards share: labels, buttons and the pointing arrow. The
 * functions keep no state; they work on the card or part passed in, and the placing ones measure
 * it at the time of the call, so its text, font and size have to be set before.
 */
#include "game/Content/CardParts.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "game/UI/Look.h"

namespace BosswickCom::CardParts {
namespace {

constexpr double ARROW_GAP = 10;

} // namespace

Ref<TextField> Label(const TextAsset& text)
{
    return Label(text.Text(), text.Format());
}

Ref<TextField> Label(std::string_view text, const TextFormat& format)
{
    Ref<TextField> field = TextFieldHelper::CreateTextBox(text, format);
    field->SetTakesPointer(false);
    FilterHelper::dropShadowFilter(field);
    return field;
}

void FitCentred(TextField& field, double maxWidth)
{
    // Taken before the fit changes the width: a field at 10 that shrinks from 100 to 80 wide moves
    // to 20, its middle staying at 60.
    const double middle = field.X() + field.Width() / 2;
    TextFieldHelper::FitTextWidth(field, maxWidth);
    field.SetX(middle - field.Width() / 2);
}

double PlaceCentred(DisplayObject& part, double cardWidth, double y)
{
    CenterX(part, 0, cardWidth);
    // Shifts by the distance from the visible top, which need not be the part's origin: with Y 0,
    // bounds from -20 and `y` 30, Y becomes 50.
    part.SetY(part.Y() + y - part.Bounds().y);
    return part.Bounds().Bottom();
}

Ref<Clip> TextButton(const TextAsset& text, double width, double height)
{
    Ref<Clip> button = Clip::Create("ButtonTextfield");
    SetLabel(button->Field("tf"), text);
    button->SetSize(width, height);
    return button;
}

Ref<SpriteAsButton> Wire(Sprite& card, Sprite& button, const Listener& onClick, std::string id)
{
    return card.AddChild(New<SpriteAsButton>(button, onClick, nullptr, nullptr, std::move(id)));
}

void PointAt(Sprite& card, const DisplayObject& button)
{
    const Ref<Clip> arrow = card.AddChild(Clip::Create("TutorialArrow"));
    const Rect target = button.Bounds();
    arrow->SetPosition(target.x + (target.width - arrow->Width()) / 2, target.y - ARROW_GAP - arrow->Height());
    arrow->IgnorePointer();
}

} // namespace BosswickCom::CardParts

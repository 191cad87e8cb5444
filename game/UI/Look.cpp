/*
 * Gives panels their shared look: locale texts put into fields, glows for claims, and objects
 * centred by their visible bounds. SetTitle builds on SetLabel, and CenterOnStage on CenterIn.
 * Nothing is stored here, so a control's lit or dimmed state lives entirely in its own filters,
 * alpha and pointer setting.
 */
#include "game/UI/Look.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "platform/Display/Stage.h"

namespace BosswickCom {

TextAsset Text(std::string_view key)
{
    return LocaleManager::Instance().GetTextAsset(key);
}

void SetLabel(TextField& field, const TextAsset& text)
{
    field.SetFormat(text.Format());
    field.SetText(text.Text());
    field.SetEmbedsFonts(false);
    FilterHelper::dropShadowFilter(field);
}

void SetTitle(Sprite& panel, const TextAsset& text)
{
    TextField& title = panel.Child("nameHolder").Field("tf");
    SetLabel(title, text);
    FilterHelper::glowFilter(title, "00ccff");
}

void FitInBox(TextField& field)
{
    // Read before the fitting and written back after it, so the box ends as wide as it began. The
    // text gets the width less the padding on both sides.
    const double width = field.Width();
    TextFieldHelper::FitTextWidth(field, width - 2 * TextField::PADDING);
    field.SetWidth(width);
}

void LightClaim(Sprite& control)
{
    // The old glow goes first, so that lighting a control again does not stack a second one.
    FilterHelper::removeFilter<Glow>(control);
    FilterHelper::glowFilter(control, "00ff00", 1, 12, 12);
    control.SetAlpha(1);
    control.SetTakesPointer(true);
}

void DimClaim(Sprite& control, double alpha)
{
    FilterHelper::removeFilter<Glow>(control);
    control.SetAlpha(alpha);
    control.IgnorePointer();
}

void GlowGreen(DisplayObject& object)
{
    FilterHelper::removeFilter<Glow>(object);
    FilterHelper::glowFilter(object, "00ff00");
}

void StopGlowing(DisplayObject& object)
{
    FilterHelper::removeFilter<Glow>(object);
}

void CenterX(DisplayObject& object, double left, double width)
{
    const Rect bounds = object.Bounds();
    // Subtracting `bounds.x` allows for art that does not start at the object's origin. With left
    // 0, width 100, X 15 and bounds from 10, 40 wide, X becomes 15 + 30 - 10 = 35 and the bounds
    // start at 30.
    object.SetX(object.X() + left + (width - bounds.width) / 2 - bounds.x);
}

void CenterIn(DisplayObject& object, const Rect& area)
{
    const Rect bounds = object.Bounds();
    object.SetPosition(object.X() + area.x + (area.width - bounds.width) / 2 - bounds.x,
                       object.Y() + area.y + (area.height - bounds.height) / 2 - bounds.y);
}

void CenterOnStage(DisplayObject& object)
{
    CenterIn(object, Stage::AREA);
}

} // namespace BosswickCom

#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Namespace.h"
#include "platform/Display/Sprite.h"
#include "platform/Text/TextField.h"

/// What many panels share in the way they show things.
namespace BosswickCom {

/// The locale file's text of that key, with a format of its own.
TextAsset Text(std::string_view key);

/// The field shows the text in its format, as its current and default format, in device fonts, with the default drop
/// shadow.
void SetLabel(TextField& field, const TextAsset& text);
/// A panel's title, in the text field `tf` of its `nameHolder`, with the glow of titles.
void SetTitle(Sprite& panel, const TextAsset& text);
/// Shrinks the text a point at a time until it fits the field's box, which keeps its size.
void FitInBox(TextField& field);

// Claims. A claim that can be made glows green; one that cannot is dimmed and lets the pointer through.

/// Glows green at full opacity, and takes the pointer.
void LightClaim(Sprite& control);
/// Loses its glow, fades to that opacity and no longer takes the pointer.
void DimClaim(Sprite& control, double alpha);
/// The green glow of an entry under the pointer, or of one that is chosen.
void GlowGreen(DisplayObject& object);
void StopGlowing(DisplayObject& object);

// Placing. Sizes are the objects' as they show, in their parent's units.

/// Centred across a width that starts at `left`.
void CenterX(DisplayObject& object, double left, double width);
/// Centred in a rectangle of the parent's.
void CenterIn(DisplayObject& object, const Rect& area);
void CenterOnStage(DisplayObject& object);

} // namespace BosswickCom

#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Managers/Catalogue.h"
#include "game/Namespace.h"
#include "platform/Clips/Clip.h"
#include "platform/Text/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

/// What the cards of the panels are made of.
namespace BosswickCom::CardParts {

/// A line of text as wide as it is, which lets the pointer through, with the shadow of labels.
Ref<TextField> Label(const TextAsset& text);
/// Another text in the format of a key, such as an amount in "PurrweedAmtFormat".
Ref<TextField> Label(std::string_view text, const TextFormat& format);

/// Lowers the font one point at a time until the text is no wider than that, and keeps the field's middle.
void FitCentred(TextField& field, double maxWidth);

/// Centred across the card, with its top at `y`. Where its bottom lies.
double PlaceCentred(DisplayObject& part, double cardWidth, double y);

/// A `ButtonTextfield` of that size with the text on it.
Ref<Clip> TextButton(const TextAsset& text, double width, double height);

/// The button answers clicks with its `ID`, which `Event::CurrentTarget<SpriteAsButton>()` gives back.
Ref<SpriteAsButton> Wire(Sprite& card, Sprite& button, const Listener& onClick, std::string id);

/// An arrow that bobs, pointing down at the button, 10 above it; it lets the pointer through.
void PointAt(Sprite& card, const DisplayObject& button);

/// A record's id read as a number; one that is no number counts as the largest.
template <class T>
double NumericId(const T& record)
{
    const double id = Value(record.ID()).ToNumber();
    return std::isnan(id) ? std::numeric_limits<double>::infinity() : id;
}

/// The records in the order of their ids read as numbers, the smallest first. The manager's own list keeps its order.
template <class T>
Catalogue<T> ByNumericId(const Catalogue<T>& records)
{
    Catalogue<T> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Ref<T>& a, const Ref<T>& b) { return NumericId(*a) < NumericId(*b); });
    return sorted;
}

} // namespace BosswickCom::CardParts

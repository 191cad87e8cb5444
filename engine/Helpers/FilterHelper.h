#pragma once

#include "engine/Namespace.h"
#include "platform/Display/DisplayObject.h"

/// Puts filters on display objects, never two of a kind. To change one, remove it first.
namespace TidbitEngine::FilterHelper {

/// A display object however it is held. When there is none, nothing happens.
struct Target
{
    Target(DisplayObject& given) : object(&given) {}
    Target(DisplayObject* given) : object(given) {}
    Target(std::nullptr_t) {}

    template <class T, bool OWNS>
    Target(const Reference<T, OWNS>& given) : object(given.Get())
    {}

    DisplayObject* object = nullptr;
};

void dropShadowFilter(Target target, std::string_view color = "000000", double distance = 2, double angle = 45,
                      double alpha = 1, double blurX = 4, double blurY = 4, double strength = 10, int quality = 1,
                      bool isInner = false, bool isKnockout = false);

void glowFilter(Target target, std::string_view color, double alpha = 1, double blurX = 4, double blurY = 4,
                double strength = 10, int quality = 1, bool isInner = false, bool isKnockout = false);

void blurFilter(Target target, double blurX = 4, double blurY = 4, int quality = 1);

/// Unlike the others, this replaces the values of one that is there.
void colorMatrixFilter(Target target, const std::array<double, 20>& matrix);

/// Removes the last filter of the same kind as the example.
void removeFilter(Target target, const Filter& kind);

template <class Kind>
void removeFilter(Target target)
{
    removeFilter(target, Kind());
}

/// Paints every pixel in one colour, through the colour transform.
void tint(DisplayObject& object, std::string_view color, double alpha = 1);

} // namespace TidbitEngine::FilterHelper

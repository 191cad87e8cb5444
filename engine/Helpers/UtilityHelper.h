#pragma once

#include "engine/System/Class.h"
#include "platform/Display/Sprite.h"

namespace TidbitEngine::UtilityHelper {

/// By its fully qualified name, which for a clip is its bare one.
std::optional<Class> GetClass(std::string_view name);
std::string GetClassName(const Object& object);

/// The values of a class's constants, or else their names.
List constantsInClass(const Class& type, bool wantsValues = true);
/// Whether one of the class's static variables holds the value.
bool valueInClass(const Class& type, const Value& value);

void Assert(bool condition, const std::string& message);
bool randomBoolean();

/// Whether it has no fields and no elements.
bool isEmpty(const Value& object);
bool isEmptyObject(const Value& object);

// With `marks`, these two add a small cross at the origin before they move it.

/// Moves the origin to (x, y) from the top left corner of the content, and leaves the picture where it is.
void changeRegPtF(Sprite& container, double x, double y, bool marks);
/// Replaces the object's transform by a shift of (-x, -y).
void SetRegistrationPoint(Sprite& object, double x, double y, bool marks);
/// Moves the object so that its middle lies on its parent's origin.
void SetRegistrationPointCenter(DisplayObject& object);

} // namespace TidbitEngine::UtilityHelper

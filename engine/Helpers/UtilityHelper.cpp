/*
 * Looks up classes and their members, checks values and moves the origins of display objects. The
 * class functions read the tables that a Class carries. The origin functions all work by shifting
 * positions: one moves the children against their container, one replaces the whole transform, and
 * one only moves the object.
 */
#include "engine/Helpers/UtilityHelper.h"

#include "platform/Clips/Clip.h"
#include "platform/Core/Random.h"
#include "platform/Display/Shape.h"

#include <algorithm>
#include <cmath>

namespace TidbitEngine::UtilityHelper {
namespace {

// The lines cross at (0, 0), so the mark shows where the sprite's origin is.
void AddCross(Sprite& sprite)
{
    const auto cross = sprite.AddChild(New<Shape>());
    cross->DrawLine({-5, -5}, {5, 5}, 0x000000);
    cross->DrawLine({-5, 5}, {5, -5}, 0x000000);
}

void MoveBy(DisplayObject& object, double dx, double dy)
{
    object.SetPosition(object.X() + dx, object.Y() + dy);
}

} // namespace

std::optional<Class> GetClass(std::string_view name)
{
    return Class::Find(name);
}

std::string GetClassName(const Object& object)
{
    // A plain Clip tells its own name, while a class derived from it goes by its C++ type, because
    // typeid compares the exact type.
    return typeid(object) == typeid(Clip) ? object.ClassName() : QualifiedName(typeid(object));
}

List constantsInClass(const Class& type, bool wantsValues)
{
    List list;
    for (const auto& [name, value] : type.constants)
        list.push_back(wantsValues ? value : name);
    return list;
}

bool valueInClass(const Class& type, const Value& value)
{
    // Each variable is a function that is called here, so the comparison sees its present value.
    return std::any_of(type.variables.begin(), type.variables.end(), [&](auto& read) { return read() == value; });
}

// An ordinary function, so unlike the assert macro it checks in every build, and its message is
// built even when the condition holds.
void Assert(bool condition, const std::string& message)
{
    if (!condition)
        throw Error("Assertion failed: " + message);
}

bool randomBoolean()
{
    // Draws directly and so leaves the position in NumberHelper's pool alone.
    return Random::Next() >= 0.5;
}

bool isEmpty(const Value& object)
{
    if (object.GetKind() == Value::Kind::List)
        return object.AsList().empty();
    // Whatever is neither a list nor a record counts as empty, even a number or a text.
    return object.GetKind() != Value::Kind::Record || object.AsRecord().Size() == 0;
}

bool isEmptyObject(const Value& object)
{
    return isEmpty(object);
}

void changeRegPtF(Sprite& container, double x, double y, bool marks)
{
    if (marks)
        AddCross(container);
    // Measured after the cross is added, so the cross counts as content.
    const Rect bounds = container.OwnBounds();
    // With content starting at -20 and x at 30, the container moves by 10 and its children by -10,
    // which cancel out on screen. They do so only while the container is neither scaled nor
    // turned, as its own shift is in its parent's units. Truncating keeps the shift whole.
    const double dx = std::trunc(x + bounds.x);
    const double dy = std::trunc(y + bounds.y);
    MoveBy(container, dx, dy);
    for (const Ref<DisplayObject>& child : container.Children())
        MoveBy(*child, -dx, -dy);
}

void SetRegistrationPoint(Sprite& object, double x, double y, bool marks)
{
    if (marks)
        AddCross(object);
    // Without scale and rotation, the shift puts the content's point (x, y) exactly on the
    // parent's origin.
    object.SetScale(1);
    object.SetRotation(0);
    object.SetDepth(0);
    object.SetPosition(-x, -y);
}

void SetRegistrationPointCenter(DisplayObject& object)
{
    const Point center = object.Bounds().Center();
    MoveBy(object, -center.x, -center.y);
}

} // namespace TidbitEngine::UtilityHelper

/*
 * Defines the vector operations that use the scalar helpers or turn numbers into text.
 */
#include "engine/Maths/Vector2.h"

#include "engine/Maths/Scalar.h"
#include "platform/Data/Numbers.h"

#include <numbers>

namespace TidbitEngine {

Vector2 Vector2::RandomRadius(double radius)
{
    return Vector2{Scalar::RandBetween(-1, 1), Scalar::RandBetween(-1, 1)}.MulScalar(radius);
}

double Vector2::ToAngle() const
{
    const double angle = Scalar::FromVector2(*this);
    // atan2 gives negative angles below the X axis; a full turn is added, so (0, -1) gives 3π/2.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

Vector2 Vector2::m_MajorAxis() const
{
    // A tie goes to Y: (2, -2) gives (0, -1), and the zero vector gives (0, 1).
    return std::abs(X) > std::abs(Y) ? Vector2(Scalar::Sign(X), 0) : Vector2(0, Scalar::Sign(Y));
}

std::string Vector2::toString() const
{
    return "x=" + NumberToText(X) + ",y=" + NumberToText(Y);
}

} // namespace TidbitEngine

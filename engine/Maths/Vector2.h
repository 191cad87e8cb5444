#pragma once

#include "engine/Namespace.h"
#include "platform/Geometry/Rect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace TidbitEngine {

/// An operation whose name ends in To, From or Into changes the vector and returns it; the others leave it alone.
struct Vector2
{
    constexpr Vector2(double x = 0, double y = 0) : X(x), Y(y) {}

    static Vector2 FromAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }

    void Initialize(double x = 0, double y = 0) { *this = {x, y}; }
    void Clear() { Initialize(); }
    Vector2 Clone() const { return *this; }

    Vector2 Add(const Vector2& v) const { return {X + v.X, Y + v.Y}; }
    Vector2 Sub(const Vector2& v) const { return {X - v.X, Y - v.Y}; }
    Vector2 AddScalar(double s) const { return Add({s, s}); }

    Vector2& AddTo(const Vector2& v) { return *this = Add(v); }
    Vector2& AddScalarTo(double s) { return *this = AddScalar(s); }

    Vector2 Mul(const Vector2& v) const { return {X * v.X, Y * v.Y}; }
    Vector2 Div(const Vector2& v) const { return {X / v.X, Y / v.Y}; }
    Vector2 MulScalar(double s) const { return Mul({s, s}); }
    double Dot(const Vector2& v) const { return X * v.X + Y * v.Y; }

    Vector2& MulAddScalarTo(const Vector2& v, double s) { return AddTo(v.MulScalar(s)); }

    double m_LenSqr() const { return Dot(*this); }
    double m_Len() const { return std::sqrt(m_LenSqr()); }
    /// From 0 up to 2π.
    double ToAngle() const;

    Vector2 m_Floor() const { return {std::floor(X), std::floor(Y)}; }
    Vector2 m_Unit() const { return MulScalar(1 / m_Len()); }
    Vector2 m_Perp() const { return {-Y, X}; }
    /// The unit vector along the axis of the larger component.
    Vector2 m_MajorAxis() const;
    Vector2 Min(const Vector2& v) const { return {std::min(X, v.X), std::min(Y, v.Y)}; }
    Vector2 Max(const Vector2& v) const { return {std::max(X, v.X), std::max(Y, v.Y)}; }
    Vector2 Clamp(const Vector2& low, const Vector2& high) const { return high.Min(low.Max(*this)); }

    Vector2& FloorTo() { return *this = m_Floor(); }
    Vector2& RoundTo() { return AddScalarTo(0.5).FloorTo(); }
    Vector2& ClampInto(const Vector2& low, const Vector2& high) { return *this = Clamp(low, high); }

    bool Equal(const Vector2& v) const { return X == v.X && Y == v.Y; }
    std::string toString() const;

    double X;
    double Y;
};

} // namespace TidbitEngine

/*
 * Provides a small vector of two doubles that is copied by value. The plain operations return a
 * new vector, and the scalar and single-axis forms are built on them. The changing forms assign
 * the plain result to the vector itself, so both kinds share one piece of arithmetic. Division and
 * scaling to unit length do not test for zero; the caller has to rule it out or look for NaN
 * afterwards.
 */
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
    // A lone number converts to a vector with Y at 0, so Add(5) moves X only, while AddScalar(5)
    // moves both.
    constexpr Vector2(double x = 0, double y = 0) : X(x), Y(y) {}

    // The result has length 1; angle 0 points along X, and a growing angle turns towards positive
    // Y.
    static Vector2 FromAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }
    static Vector2 FromPoint(Point point) { return {point.x, point.y}; }
    /// A random point in the square from -radius to radius.
    static Vector2 RandomRadius(double radius);

    void Initialize(double x = 0, double y = 0) { *this = {x, y}; }
    void Clear() { Initialize(); }
    Vector2 Clone() const { return *this; }
    // Copies from the source into this vector, not the other way round.
    Vector2& CloneInto(const Vector2& source) { return *this = source; }

    Vector2 Add(const Vector2& v) const { return {X + v.X, Y + v.Y}; }
    Vector2 Sub(const Vector2& v) const { return {X - v.X, Y - v.Y}; }
    Vector2 AddScalar(double s) const { return Add({s, s}); }
    Vector2 SubScalar(double s) const { return Sub({s, s}); }
    Vector2 AddX(double s) const { return {X + s, Y}; }
    Vector2 AddY(double s) const { return {X, Y + s}; }
    Vector2 SubX(double s) const { return AddX(-s); }
    Vector2 SubY(double s) const { return AddY(-s); }

    // The sum is complete before it is assigned, so a vector may be added to itself: (3, 4)
    // becomes (6, 8).
    Vector2& AddTo(const Vector2& v) { return *this = Add(v); }
    Vector2& SubFrom(const Vector2& v) { return *this = Sub(v); }
    Vector2& AddScalarTo(double s) { return *this = AddScalar(s); }
    Vector2& SubScalarFrom(double s) { return *this = SubScalar(s); }
    Vector2& AddXTo(double s) { return *this = AddX(s); }
    Vector2& AddYTo(double s) { return *this = AddY(s); }
    Vector2& SubXFrom(double s) { return *this = SubX(s); }
    Vector2& SubYFrom(double s) { return *this = SubY(s); }

    Vector2 Mul(const Vector2& v) const { return {X * v.X, Y * v.Y}; }
    // Divides by component; a zero in v gives infinity, or NaN for 0 / 0.
    Vector2 Div(const Vector2& v) const { return {X / v.X, Y / v.Y}; }
    Vector2 MulScalar(double s) const { return Mul({s, s}); }
    double Dot(const Vector2& v) const { return X * v.X + Y * v.Y; }

    Vector2& MulTo(const Vector2& v) { return *this = Mul(v); }
    Vector2& MulScalarTo(double s) { return *this = MulScalar(s); }
    // Leaves v as it is: (1, 1) with v (2, 0) and s 0.5 becomes (2, 1).
    Vector2& MulAddScalarTo(const Vector2& v, double s) { return AddTo(v.MulScalar(s)); }
    Vector2& MulSubScalarTo(const Vector2& v, double s) { return SubFrom(v.MulScalar(s)); }

    // Enough for comparing lengths, without the square root: (3, 4) gives 25, where m_Len gives 5.
    double m_LenSqr() const { return Dot(*this); }
    double m_Len() const { return std::sqrt(m_LenSqr()); }
    /// From 0 up to 2π.
    double ToAngle() const;

    Vector2 m_Abs() const { return {std::abs(X), std::abs(Y)}; }
    Vector2 m_Floor() const { return {std::floor(X), std::floor(Y)}; }
    // The vector must not be zero: 0 times infinity makes both components NaN.
    Vector2 m_Unit() const { return MulScalar(1 / m_Len()); }
    // A quarter turn from X towards Y: (1, 0) gives (0, 1).
    Vector2 m_Perp() const { return {-Y, X}; }
    Vector2 m_Neg() const { return {-X, -Y}; }
    /// The unit vector along the axis of the larger component.
    Vector2 m_MajorAxis() const;
    Point m_Point() const { return {X, Y}; }
    Vector2 Min(const Vector2& v) const { return {std::min(X, v.X), std::min(Y, v.Y)}; }
    Vector2 Max(const Vector2& v) const { return {std::max(X, v.X), std::max(Y, v.Y)}; }
    // The upper bound is applied last and wins if the bounds cross. A NaN component comes out as
    // the lower bound, because std::max keeps its first argument when a comparison fails.
    Vector2 Clamp(const Vector2& low, const Vector2& high) const { return high.Min(low.Max(*this)); }

    Vector2& NegTo() { return *this = m_Neg(); }
    void AbsTo() { *this = m_Abs(); }
    Vector2& UnitTo() { return *this = m_Unit(); }
    Vector2& FloorTo() { return *this = m_Floor(); }
    // Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
    Vector2& RoundTo() { return AddScalarTo(0.5).FloorTo(); }
    Vector2& MinInto(const Vector2& v) { return *this = Min(v); }
    Vector2& MaxInto(const Vector2& v) { return *this = Max(v); }
    Vector2& ClampInto(const Vector2& low, const Vector2& high) { return *this = Clamp(low, high); }

    // Exact, without a tolerance; a vector with NaN does not even equal itself.
    bool Equal(const Vector2& v) const { return X == v.X && Y == v.Y; }
    bool IsNaN() const { return std::isnan(X) || std::isnan(Y); }
    std::string toString() const;

    double X;
    double Y;
};

} // namespace TidbitEngine

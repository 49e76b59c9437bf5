// A point or size on screen and in UI layouts, or a flat direction (x right, y up).
#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/Vector3.h"

// Holds two floats and does flat vector maths on them by value. The compound operators are written
// in terms of the plain ones, and the length-based helpers build on sqrMagnitude, so a change
// there reaches them too. Helpers that divide by a length first handle the zero case, while the
// division operators themselves do not.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) { }
    // Drops z: a world point read as its screen-plane part. Explicit, so a dropped axis is visible.
    constexpr explicit Vector2(Vector3 v) : x(v.x), y(v.y) { }
    constexpr explicit operator Vector3() const { return {x, y, 0.0f}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Componentwise, as UI code scales sizes by a per-axis factor.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    // A zero in o gives infinity or NaN on that axis; callers must rule it out.
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Compares exactly, without a tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // There is no range check: every index other than 0 gives y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const
    {
        float m = magnitude();
        // Very short vectors give zero, as dividing by a length near 0 would blow up rounding
        // noise. For example (3, 4) has length 5 and gives (0.6, 0.8).
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    // The direction turned a quarter counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t may leave 0..1 and extrapolates: from (0, 0) to (2, 0), a t of 1.5 gives (3, 0), where
    // Lerp stops at (2, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        Vector2 delta = target - current;
        float distance = delta.magnitude();
        // Returning target itself avoids overshoot and lets callers test for arrival with ==. The
        // zero test keeps the division below valid even for a negative step.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    // Angle between two directions in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to)
    {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1, for which acos would return NaN.
        float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * 57.29578f;
    }
    // As Angle, positive when to lies counter-clockwise of from.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        // From (1, 0) to (0, 1) the cross is 1, giving +90; swapped, it is -1, giving -90. Exactly
        // opposite directions have cross 0 and give +180.
        float cross = from.x * to.y - from.y * to.x;
        return cross < 0.0f ? -Angle(from, to) : Angle(from, to);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        float sqr = v.sqrMagnitude();
        // Comparing squares saves the square root for vectors already short enough. With a limit
        // of 5, (6, 8) has square 100 and becomes (3, 4).
        if (sqr <= maxLength * maxLength) return v;
        return v / std::sqrt(sqr) * maxLength;
    }
    // Works per axis, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

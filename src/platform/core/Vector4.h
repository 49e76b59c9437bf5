// Four floats: homogeneous points for the matrices (w = 1 for points, 0 for directions) and
// packed shader parameters.
#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/Vector3.h"

// Holds four floats and treats them all alike: arithmetic, lengths, dot products and interpolation
// include w with no special meaning. Code that uses the vector as a homogeneous point must
// therefore watch what each operation does to w. Normalizing and stepping handle zero length
// themselves, but the division operators do not.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) { }
    // w has to be given, so the caller states whether v is a point or a direction.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) { }
    // Drops w without dividing by it; MultiplyPoint is the projective read.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    // Subtracting two points with w = 1 leaves w = 0, which is the direction between them; adding
    // them gives w = 2.
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    // Scales w too, so a point with w = 1 does not keep it.
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector4&) const = default;

    // Indexes 0, 1 and 2 give x, y and z; anything else gives w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const
    {
        float m = magnitude();
        // w counts towards the length: (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8).
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // Limits t to 0..1 for all four parts; between a point and a direction, w passes through
    // fractions such as 0.5.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t)
    {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
    {
        Vector4 delta = target - current;
        float distance = delta.magnitude();
        // Also covers current equal to target, where the division below would be 0 / 0.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    // Takes each part on its own, w included, so the result can mix parts of both inputs.
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

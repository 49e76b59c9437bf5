// A point or direction in the left-handed world (+X right, +Y up, +Z forward), in metres.
#pragma once
#include <algorithm>
#include <cmath>

// Holds three floats and does spatial vector maths on them by value, with no state shared between
// calls. Lengths, distances, angles and clamping all rest on sqrMagnitude, and projection rests on
// Dot. Where a helper divides by a length, it first returns a plain result for zero-length input,
// so that no NaN spreads from there. The division operators have no such check.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) { }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    // Index 0 is x and 1 is y; all others give z, with no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const
    {
        float m = magnitude();
        // The threshold is on length, not its square. A result of zero therefore means there was
        // no usable direction, and callers that need a unit vector must handle it.
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments matters: right() with up() gives forward(), and swapping them gives
    // back(). Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Clamping t keeps the result between a and b: a t of -0.5 gives a.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        Vector3 delta = target - current;
        float distance = delta.magnitude();
        // The last step is cut short. From the origin to (0, 0, 10) with a step of 4, calls give z
        // = 4, then 8, and then the target, as the 2 left is within the step.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        return current + delta / distance * maxDistanceDelta;
    }
    // Angle between two directions in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to)
    {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero-length input has no direction, so the angle is reported as 0 instead of dividing
        // by zero.
        if (denominator < 1e-15f) return 0.0f;
        float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * 57.29578f;
    }
    // Gives the part of v that lies along onNormal. Dividing by the squared length means onNormal
    // need not be a unit vector: (2, 3, 0) onto (0, 5, 0) is 15 / 25 of it, or (0, 3, 0).
    static Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        float sqr = onNormal.sqrMagnitude();
        if (sqr < 1e-15f) return zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // Removes the part along the normal, so (2, 3, 0) with normal (0, 5, 0) leaves (2, 0, 0). A
    // zero normal returns v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        float sqr = v.sqrMagnitude();
        if (sqr <= maxLength * maxLength) return v;
        // Reached only when v is longer than the limit, so the square root is not zero here: (0,
        // 0, 8) limited to 2 becomes (0, 0, 2).
        return v / std::sqrt(sqr) * maxLength;
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

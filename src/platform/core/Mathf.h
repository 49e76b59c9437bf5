// Scalar maths for game code: clamping, easing, angles in degrees, whole-number display rounding
// and the smooth noise that torches, water and idle sway are animated with.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the float's precision: use Approximately to compare.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int i) { return i < 0 ? -i : i; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Zero counts as positive, so a direction taken from a sign is never zero.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // Where value lies between a and b, 0..1; 0 when a and b coincide.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Steps current towards target by at most maxDelta, landing on it exactly.
    static float MoveTowards(float current, float target, float maxDelta)
    {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // t wrapped into [0, length): timers and angles that run past their period.
    static float Repeat(float t, float length)
    {
        if (!(length > 0.0f)) return 0.0f;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    // Shortest signed turn from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    // Lerp for headings: turns the short way round through 0/360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Eases current towards target like a critically damped spring that arrives in about
    // smoothTime seconds without overshooting; currentVelocity carries the motion between calls.
    // A zero deltaTime (the game paused) leaves both untouched.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
        float maxSpeed, float deltaTime);
    static float SmoothDamp(
        float current, float target, float& currentVelocity, float smoothTime, float maxSpeed = Infinity)
    {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime);
    }

    // Equal up to float noise relative to the size of the values.
    static bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Whole numbers for display: halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2),
    // whatever the process's floating-point rounding mode.
    static float Round(float f);

    // The *ToInt forms saturate at the int range and read NaN as 0.
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }
    static int RoundToInt(float f) { return ToInt(Round(f)); }

    // Smooth gradient noise in 0..1, repeating every 256 units on both axes. The same point always
    // gives the same value, whatever the random seed; whole-number points sit at 0.5.
    static float PerlinNoise(float x, float y);

private:
    static int ToInt(float whole);
};

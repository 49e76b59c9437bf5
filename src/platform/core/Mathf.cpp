#include "platform/core/Mathf.h"

#include <array>
#include <cstdint>

float Mathf::SmoothDamp(
    float current, float target, float& currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
{
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    // A cheap, accurate stand-in for exp(-omega * deltaTime).
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // A long frame can carry the spring past the target; stop on it instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float f)
{
    float whole = std::floor(f);
    // Exact in float arithmetic: the fraction of a float is itself a float.
    float fraction = f - whole;
    if (fraction > 0.5f) return whole + 1.0f;
    if (fraction < 0.5f) return whole;
    return std::fmod(whole, 2.0f) == 0.0f ? whole : whole + 1.0f;
}

int Mathf::ToInt(float whole)
{
    if (std::isnan(whole)) return 0;
    // 2^31 is a float; INT_MAX is not, so compare against the power of two.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

namespace {

// A fixed shuffle of 0..255 made at compile time from a constant integer hash, so the noise field
// is the same on every build and platform and never touches the game's random generator.
constexpr std::array<uint8_t, 256> MakePermutation()
{
    std::array<uint8_t, 256> p {};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        uint8_t swap = p[i];
        p[i] = p[j];
        p[j] = swap;
    }
    return p;
}

constexpr std::array<uint8_t, 256> Permutation = MakePermutation();

// Eight unit gradients, 45 degrees apart.
constexpr float Diagonal = 0.70710678f;
constexpr float GradientX[8] = {1, Diagonal, 0, -Diagonal, -1, -Diagonal, 0, Diagonal};
constexpr float GradientY[8] = {0, Diagonal, 1, Diagonal, 0, -Diagonal, -1, -Diagonal};

// Indices wrap at 256, which is what makes the field repeat with that period.
float Corner(int xi, int yi, float dx, float dy)
{
    int hash = Permutation[(Permutation[xi & 255] + yi) & 255];
    return GradientX[hash & 7] * dx + GradientY[hash & 7] * dy;
}

// 6t^5 - 15t^4 + 10t^3: flat first and second derivatives at the lattice, so no visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Brings a coordinate into [0, 256) in double, so far-off coordinates keep their cell.
void Split(float v, int& cell, float& fraction)
{
    double wrapped = static_cast<double>(v) - 256.0 * std::floor(static_cast<double>(v) / 256.0);
    double whole = std::floor(wrapped);
    cell = static_cast<int>(whole) & 255;
    fraction = static_cast<float>(wrapped - whole);
}

}  // namespace

float Mathf::PerlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    int xi = 0, yi = 0;
    float fx = 0.0f, fy = 0.0f;
    Split(x, xi, fx);
    Split(y, yi, fy);
    float u = Fade(fx);
    float v = Fade(fy);
    float bottom = LerpUnclamped(Corner(xi, yi, fx, fy), Corner(xi + 1, yi, fx - 1.0f, fy), u);
    float top
        = LerpUnclamped(Corner(xi, yi + 1, fx, fy - 1.0f), Corner(xi + 1, yi + 1, fx - 1.0f, fy - 1.0f), u);
    float noise = LerpUnclamped(bottom, top, v);
    // With unit gradients the noise stays within +-sqrt(1/2); scale that onto 0..1.
    return Clamp01(0.5f + noise * Diagonal);
}

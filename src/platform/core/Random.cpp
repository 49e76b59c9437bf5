#include "platform/core/Random.h"

#include <cmath>
#include <random>
#include <utility>

#include "platform/core/Mathf.h"

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

// A float in [0, 1) from 24 random bits: every value is exact and equally likely.
float Fraction(uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

uint32_t Random::Next() { return static_cast<uint32_t>(Generator()()); }

int Random::Range(int min, int max)
{
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Redraw the top sliver of the 32-bit range that would favour the low results.
    uint64_t limit = (uint64_t {1} << 32) / span * span;
    uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::value()
{
    // 24 bits over 2^24 - 1 steps, so that both 0 and 1 come up.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max)
{
    if (max < min) std::swap(min, max);
    float t = value();
    // The clamp keeps float rounding of the blend from stepping outside the bounds.
    return Mathf::Clamp((1.0f - t) * min + t * max, min, max);
}

Vector3 Random::onUnitSphere()
{
    // Height uniform in [-1, 1] and a uniform heading give a uniform point on the sphere.
    float z = 2.0f * Fraction(Next()) - 1.0f;
    float heading = 2.0f * Mathf::PI * Fraction(Next());
    float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(heading), ring * std::sin(heading), z};
}

Vector3 Random::insideUnitSphere()
{
    // The cube root spreads points evenly by volume instead of crowding the centre.
    Vector3 direction = onUnitSphere();
    return direction * std::cbrt(Fraction(Next()));
}

Vector2 Random::insideUnitCircle()
{
    float heading = 2.0f * Mathf::PI * Fraction(Next());
    float radius = std::sqrt(Fraction(Next()));
    return {radius * std::cos(heading), radius * std::sin(heading)};
}

Quaternion Random::rotation()
{
    // Uniform over all orientations: a uniform point on the 4D unit sphere.
    float u = Fraction(Next());
    float a = 2.0f * Mathf::PI * Fraction(Next());
    float b = 2.0f * Mathf::PI * Fraction(Next());
    float s = std::sqrt(1.0f - u);
    float t = std::sqrt(u);
    return Quaternion::Normalize({s * std::sin(a), s * std::cos(a), t * std::sin(b), t * std::cos(b)});
}

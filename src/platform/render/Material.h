// What a surface looks like: its colour, its glow, the procedural pattern that makes it read as
// wood, stone, grass, water, cloth, metal or thatch, and whether it takes part in shadows. Two
// renderers with equal materials and the same mesh are drawn together in one instanced call.
#pragma once
#include <tuple>

#include "platform/core/Color.h"

enum class SurfacePattern { None, Wood, Stone, Grass, Water, Cloth, Metal, Thatch };

struct Material {
    Color baseColor = Color::white();
    Color emissive = Color::black();  // added after lighting: flames, embers, lit windows
    SurfacePattern pattern = SurfacePattern::None;
    float patternScale = 1.0f;  // pattern cells per metre
    bool castShadows = true;
    bool receiveShadows = true;

    bool operator==(const Material& other) const { return Key() == other.Key(); }
    bool operator<(const Material& other) const { return Key() < other.Key(); }

private:
    using KeyTuple = std::tuple<float, float, float, float, float, float, float, int, float, bool, bool>;
    KeyTuple Key() const
    {
        return KeyTuple(baseColor.r, baseColor.g, baseColor.b, baseColor.a, emissive.r, emissive.g,
            emissive.b, static_cast<int>(pattern), patternScale, castShadows, receiveShadows);
    }
};

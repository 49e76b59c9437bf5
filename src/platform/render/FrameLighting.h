// The light of one frame as the shaders take it: the sun (tinted to moonlight at night), the
// ambient light, fog, and the few point lights near the player that are worth their cost.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"
#include "platform/render/ShaderSources.h"

class Frustum;
class RenderSettings;
class ShaderProgram;

class FrameLighting {
public:
    struct PointLight {
        Vector3 position;
        float range = 0.0f;
        Color color;  // colour times intensity
    };

    bool hasSun = false;
    Vector3 sunDirection = Vector3::down();  // the way the light travels
    Color sunColor = Color::black();         // colour times intensity times the look's tint
    bool sunShadows = false;
    Color ambient;
    Color fogColor;
    Vector4 fog;  // mode (0 none, 1 linear, 2 exp, 3 exp squared), density, start, end
    std::vector<PointLight> points;

    // Some of the frame's point lights, by their place in points.
    struct PointSet {
        std::array<std::uint8_t, ShaderSources::MaxPointLights> index {};
        int count = 0;
    };

    // From the enabled lights: point lights whose reach touches the view, nearest first, at most
    // maxPoints of them.
    static FrameLighting Gather(const RenderSettings& look, const Frustum& view, Vector3 eye, int maxPoints);

    // Sets the scene shader's sun, ambient and fog uniforms.
    void Apply(ShaderProgram& program) const;
    // The point lights whose reach touches a box: a crate far from every torch is lit by none.
    PointSet PointsTouching(Vector3 boundsMin, Vector3 boundsMax) const;
    // Sets the scene shader's point-light arrays to the set, filled up to `slots` with lights
    // that give nothing, for a shader variant built for that many.
    void ApplyPoints(ShaderProgram& program, const PointSet& set, int slots) const;
};

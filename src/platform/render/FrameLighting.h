// The light of one frame as the shaders take it: the sun (tinted to moonlight at night), the
// ambient light, fog, and the few point lights near the player that are worth their cost.
#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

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

    // From the enabled lights: point lights whose reach touches the view, nearest first, at most
    // maxPoints of them.
    static FrameLighting Gather(const RenderSettings& look, const Frustum& view, Vector3 eye, int maxPoints);

    // Sets the scene shader's light and fog uniforms.
    void Apply(ShaderProgram& program) const;
};

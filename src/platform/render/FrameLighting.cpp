/*
 * Gather reduces the scene's enabled lights and the look's settings to plain values for one frame.
 * Apply then sends the sun, ambient and fog to a shader, while PointsTouching picks the point
 * lights for one box and ApplyPoints uploads that pick. A PointSet holds only places in points, so
 * it must be used with the same FrameLighting, with points unchanged.
 */
#include "platform/render/FrameLighting.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderProgram.h"

FrameLighting FrameLighting::Gather(
    const RenderSettings& look, const Frustum& view, Vector3 eye, int maxPoints)
{
    FrameLighting lighting;
    if (Light* sun = Light::Sun()) {
        lighting.hasSun = true;
        lighting.sunDirection = sun->Direction().normalized();
        lighting.sunColor = sun->color * sun->intensity * look.sunTint;
        lighting.sunShadows = sun->shadows;
    }
    lighting.ambient = look.ambientColor;
    lighting.fogColor = look.fogColor;
    // The mode is shifted up by one so that 0 stays free to mean no fog.
    if (look.fog)
        lighting.fog = {static_cast<float>(look.fogMode) + 1.0f, look.fogDensity, look.fogStartDistance,
            look.fogEndDistance};

    for (Light* light : Light::AllEnabled()) {
        if (light->type != LightType::Point || light->range <= 0.0f || light->intensity <= 0.0f) continue;
        Vector3 position = light->transform()->position();
        if (!view.Intersects(position, light->range)) continue;
        lighting.points.push_back({position, light->range, light->color * light->intensity});
    }
    // Sorting comes before the cut below, so the farthest lights are the ones dropped.
    // PointsTouching also relies on this order to keep the nearest when its set fills up.
    std::stable_sort(
        lighting.points.begin(), lighting.points.end(), [eye](const PointLight& a, const PointLight& b) {
            return (a.position - eye).sqrMagnitude() < (b.position - eye).sqrMagnitude();
        });
    if (static_cast<int>(lighting.points.size()) > maxPoints)
        lighting.points.resize(static_cast<size_t>(maxPoints));
    return lighting;
}

void FrameLighting::Apply(ShaderProgram& program) const
{
    program.Set("uSunDirection", sunDirection);
    program.SetRgb("uSunColor", hasSun ? sunColor : Color::black());
    program.SetRgb("uAmbient", ambient);
    program.SetRgb("uFogColor", fogColor);
    program.Set("uFog", fog);
}

FrameLighting::PointSet FrameLighting::PointsTouching(Vector3 boundsMin, Vector3 boundsMax) const
{
    PointSet set;
    for (size_t i = 0; i < points.size() && set.count < ShaderSources::MaxPointLights; ++i) {
        const PointLight& point = points[i];
        // The nearest point of the box to the light, against the light's reach.
        Vector3 nearest = Vector3::Min(Vector3::Max(point.position, boundsMin), boundsMax);
        // Clamping the light's position to the box gives the nearest point, which is the light
        // itself when it is inside. With a box from 0 to 1 on each axis and a light at (3, 0.5,
        // 0.5), the squared distance is 4: a range of 2 is skipped, 2.5 is kept.
        if ((nearest - point.position).sqrMagnitude() >= point.range * point.range) continue;
        // The place is stored in one byte, so points may hold at most 256 lights.
        set.index[static_cast<size_t>(set.count++)] = static_cast<std::uint8_t>(i);
    }
    return set;
}

// The arrays are sized for MaxPointLights, so slots must not exceed it. If slots is below the
// set's count, the lights at the set's end are left out.
void FrameLighting::ApplyPoints(ShaderProgram& program, const PointSet& set, int slots) const
{
    // Spare slots hold a black light of unit reach: it adds nothing and divides by nothing.
    std::array<float, ShaderSources::MaxPointLights * 4> positions {};
    std::array<float, ShaderSources::MaxPointLights * 3> colours {};
    for (int slot = 0; slot < slots; ++slot) {
        float* position = &positions[static_cast<size_t>(slot) * 4];
        float* colour = &colours[static_cast<size_t>(slot) * 3];
        position[3] = 1.0f;
        if (slot >= set.count) continue;
        const PointLight& point = points[set.index[static_cast<size_t>(slot)]];
        position[0] = point.position.x;
        position[1] = point.position.y;
        position[2] = point.position.z;
        position[3] = point.range;
        colour[0] = point.color.r;
        colour[1] = point.color.g;
        colour[2] = point.color.b;
    }
    program.SetVec4Array("uPointPosition", positions.data(), slots);
    program.SetVec3Array("uPointColor", colours.data(), slots);
}

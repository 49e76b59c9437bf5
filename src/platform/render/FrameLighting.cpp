#include "platform/render/FrameLighting.h"

#include <algorithm>
#include <string>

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
    if (look.fog)
        lighting.fog = {static_cast<float>(look.fogMode) + 1.0f, look.fogDensity, look.fogStartDistance,
            look.fogEndDistance};

    for (Light* light : Light::AllEnabled()) {
        if (light->type != LightType::Point || light->range <= 0.0f || light->intensity <= 0.0f) continue;
        Vector3 position = light->transform()->position();
        if (!view.Intersects(position, light->range)) continue;
        lighting.points.push_back({position, light->range, light->color * light->intensity});
    }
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
    program.Set("uPointCount", static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        // Built by appending: GCC 12 warns falsely about `"[" + std::to_string(i)`.
        std::string index("[");
        index += std::to_string(i);
        index += ']';
        const PointLight& point = points[i];
        program.Set(("uPointPosition" + index).c_str(), Vector4(point.position, point.range));
        program.SetRgb(("uPointColor" + index).c_str(), point.color);
    }
}

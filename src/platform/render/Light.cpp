/*
 * Registers the light's fields by name and keeps a list of enabled lights, which OnEnable joins
 * and OnDisable or destruction leaves, so Sun can search it without walking the scene.
 */
#include "platform/render/Light.h"

#include "platform/core/EnabledList.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<Light> registration("Light", [](TypeBuilder<Light>& t) {
    t.Field("type", &Light::type, {"Directional", "Point"});
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
    t.Field("range", &Light::range);
    t.Field("shadows", &Light::shadows);
});

}  // namespace

Light::~Light() { EnabledList<Light>::Remove(this); }

void Light::OnEnable() { EnabledList<Light>::Add(this); }

void Light::OnDisable() { EnabledList<Light>::Remove(this); }

const std::vector<Light*>& Light::AllEnabled() { return EnabledList<Light>::All(); }

Vector3 Light::Direction() const { return transform()->forward(); }

Light* Light::Sun()
{
    // List order decides between several directional lights, and point lights are passed over.
    for (Light* light : AllEnabled())
        if (light->type == LightType::Directional) return light;
    return nullptr;
}

// Light in a mission: the sun (or the moon at night), one directional light shining along its
// object's forward axis, and a handful of point lights for torches and campfires.
#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

enum class LightType { Directional, Point };

class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights: metres to where the light has faded out
    bool shadows = true;  // the sun casts the scene's shadows

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;

    // Which way the light travels: its object's forward axis.
    Vector3 Direction() const;

    // The first enabled directional light: the scene has one sun. Null if none.
    static Light* Sun();
    static const std::vector<Light*>& AllEnabled();
};

// Glides a camera (the menu's fly-over, a mission's opening view) towards a target at a steady
// speed, keeping the target in view all the way.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class CameraMove final : public Component {
public:
    Ref<GameObject> Target;  // where the glide ends and what it looks at
    float speed = 0.0f;      // metres per second

    void Update() override;
};

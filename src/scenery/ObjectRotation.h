// Turns a windmill's sails, a banner pole or a menu-background prop steadily about the world's
// vertical axis.
#pragma once
#include "platform/core/Component.h"

class ObjectRotation final : public Component {
public:
    float speed = 20.0f;  // degrees per second

    void Update() override;
};

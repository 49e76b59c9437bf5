// The player camera's look: mouse movement turns the view, scaled by the sensitivity that the
// settings panels write. Turning stops short of looking straight up or down.
#pragma once
#include "platform/core/Component.h"

class SmoothMouseLook final : public Component {
public:
    float sensitivity = 4.0f;       // look speed; the settings slider writes it
    float degreesPerPixel = 0.05f;  // at sensitivity 1
    float minimumPitch = -80.0f;
    float maximumPitch = 80.0f;

    void Start() override;
    void Update() override;

private:
    float yaw = 0.0f;
    float pitch = 0.0f;
};

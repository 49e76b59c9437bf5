// The player's view options on the player's camera: the field of view, the inverted look and the
// head bob. Each is applied when the camera starts and whenever the player changes it, so the
// view changes while the options panel is open. Without a stored choice the camera keeps what the
// scene gave it.
#pragma once
#include "platform/core/Component.h"

class Camera;
class CameraControl;
class SmoothMouseLook;

class ViewOptions final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    void Apply();

    Camera* camera = nullptr;
    SmoothMouseLook* look = nullptr;
    CameraControl* eyes = nullptr;
    float sceneFieldOfView = 60.0f;
    float sceneBob = 0.0f;
    bool sceneInvert = false;
    // What was applied last, so a change made elsewhere is not fought every frame.
    float appliedFieldOfView = -1.0f;
    int appliedInvert = -1;
    int appliedBob = -1;
};

// Where the player's eyes are: the camera rides at the head, sinks when the player crouches or
// swims, bobs with the stride, dips on a hard landing, and can step back behind the player for a
// third-person view ("Toggle Camera"). The look's turning is SmoothMouseLook's.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class InputControl;

class CameraControl final : public Component {
public:
    bool thirdPersonActive = false;
    float thirdPersonDistance = 2.5f;        // how far behind the eyes the third-person view sits
    float thirdPersonZoom = 1.0f;            // how much nearer it comes while aiming
    float zoomDistance = 0.0f;               // the pull-in now (0 in first person)
    float currentDistance = 0.0f;            // how far behind the eyes the camera is now
    float bobAmount = 0.035f;                // metres of head bob at a walk
    float bobFrequency = 1.9f;               // strides per second at a walk
    float landDipMax = 0.3f;                 // metres the view sinks on the hardest landing
    float viewRadius = 0.2f;                 // the third-person view keeps this far from walls
    int viewMask = ~((1 << 2) | (1 << 11));  // what it keeps from: not the player's own body
    bool aiming = false;                     // set by the player while a weapon is raised
    Ref<InputControl> input;                 // found above the camera when unset

    void Start() override;
    void LateUpdate() override;

    // The walker tells the camera what the body does.
    void SetEyeDrop(float metres) { eyeDrop = metres; }
    void SetStride(float speedFraction, bool grounded);
    void Land(float fallSpeed);

    // Where the eyes are in the world, whatever the third-person view does.
    Vector3 eyePosition() const;

private:
    void UpdateDistance(float seconds);
    float WallLimit(float wanted) const;

    Vector3 restPosition;
    float eyeDrop = 0.0f, shownDrop = 0.0f, dropSpeed = 0.0f;
    float stride = 0.0f, bobPhase = 0.0f, bobWeight = 0.0f;
    bool onGround = true;
    float dip = 0.0f, dipSpeed = 0.0f;
    float distanceSpeed = 0.0f, zoomSpeed = 0.0f;
};

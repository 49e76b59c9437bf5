// The player camera's look: the mouse ("Mouse X/Y") and the right stick ("Joystick Look X/Y")
// turn the view, scaled by the sensitivity that the settings panels write. The body turns with
// the heading and the camera tilts; turning stops short of looking straight up or down, and a
// jolt given to the camera (a hit) eases back instead of snapping.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"

class InputControl;

class SmoothMouseLook final : public Component {
public:
    float sensitivity = 4.0f;       // look speed; the settings slider writes it
    float degreesPerUnit = 0.5f;    // per unit of "Mouse X/Y" at sensitivity 1
    float stickDegrees = 40.0f;     // per second at full stick and sensitivity 1
    float smoothTime = 0.03f;       // seconds the view takes to catch up with the hand; 0 is raw
    float kickRecoverTime = 0.25f;  // seconds a jolt takes to ease out
    float minimumPitch = -80.0f;
    float maximumPitch = 80.0f;
    bool invertY = false;
    // The object that turns with the heading (the player); unset, the camera turns itself.
    Ref<GameObject> body;
    Ref<InputControl> input;  // found above the camera when unset; without one it reads the controls

    void Start() override;
    void Update() override;

    // Faces a heading and tilt at once, as a start marker or a cut does.
    void SetView(float newYaw, float newPitch);
    float yaw() const { return targetYaw; }
    float pitch() const { return targetPitch; }

private:
    void ReadInput();
    void Apply();
    void TakeExternalTurn();

    float targetYaw = 0.0f, targetPitch = 0.0f;  // where the hand points
    float shownYaw = 0.0f, shownPitch = 0.0f;    // where the view is, easing after the hand
    float yawSpeed = 0.0f, pitchSpeed = 0.0f;
    Quaternion kick;  // the jolt still showing on top of the look
    Quaternion written;
    bool hasWritten = false;
};

#include "platform/kit/SmoothMouseLook.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/InputControl.h"

namespace {
const TypeRegistration<SmoothMouseLook> registration("SmoothMouseLook", [](TypeBuilder<SmoothMouseLook>& t) {
    t.Field("sensitivity", &SmoothMouseLook::sensitivity);
    t.Field("degreesPerUnit", &SmoothMouseLook::degreesPerUnit);
    t.Field("stickDegrees", &SmoothMouseLook::stickDegrees);
    t.Field("smoothTime", &SmoothMouseLook::smoothTime);
    t.Field("kickRecoverTime", &SmoothMouseLook::kickRecoverTime);
    t.Field("minimumPitch", &SmoothMouseLook::minimumPitch);
    t.Field("maximumPitch", &SmoothMouseLook::maximumPitch);
    t.Field("invertY", &SmoothMouseLook::invertY);
    t.Field("body", &SmoothMouseLook::body);
    t.Field("input", &SmoothMouseLook::input);
});

// Euler angles come back in 0..360; pitch is clamped around level, so it is read as -180..180.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

bool Same(Quaternion a, Quaternion b) { return Mathf::Abs(Quaternion::Dot(a, b)) > 0.999999f; }
}  // namespace

void SmoothMouseLook::Start()
{
    if (!input) input = GetComponentInParent<InputControl>();
    Vector3 own = transform()->localEulerAngles();
    targetYaw = shownYaw = body ? body->transform()->eulerAngles().y : own.y;
    targetPitch = shownPitch = Mathf::Clamp(Signed(own.x), minimumPitch, maximumPitch);
    // The camera's rotation as the scene left it is the look's own, so a later jolt is told apart.
    written = transform()->localRotation();
    hasWritten = true;
}

void SmoothMouseLook::SetView(float newYaw, float newPitch)
{
    targetYaw = shownYaw = newYaw;
    targetPitch = shownPitch = Mathf::Clamp(newPitch, minimumPitch, maximumPitch);
    yawSpeed = pitchSpeed = 0.0f;
    kick = Quaternion::identity();
    Apply();
}

void SmoothMouseLook::Update()
{
    // The pause stops the world, the view included.
    if (Time::deltaTime <= 0.0f) return;
    TakeExternalTurn();
    const float beforeYaw = targetYaw, beforePitch = targetPitch;
    ReadInput();
    const bool handMoved = targetYaw != beforeYaw || targetPitch != beforePitch;
    const bool easing
        = shownYaw != targetYaw || shownPitch != targetPitch || !Same(kick, Quaternion::identity());
    // A still hand leaves the view alone, so a start marker's facing is kept.
    if (!handMoved && !easing) return;
    if (smoothTime > 0.0f) {
        shownYaw = Mathf::SmoothDamp(shownYaw, targetYaw, yawSpeed, smoothTime);
        shownPitch = Mathf::SmoothDamp(shownPitch, targetPitch, pitchSpeed, smoothTime);
        if (Mathf::Abs(shownYaw - targetYaw) < 0.001f) shownYaw = targetYaw;
        if (Mathf::Abs(shownPitch - targetPitch) < 0.001f) shownPitch = targetPitch;
    } else {
        shownYaw = targetYaw;
        shownPitch = targetPitch;
    }
    float recover = kickRecoverTime > 0.0f ? Mathf::Clamp01(Time::deltaTime / kickRecoverTime * 3.0f) : 1.0f;
    kick = Quaternion::Slerp(kick, Quaternion::identity(), recover);
    if (Same(kick, Quaternion::identity())) kick = Quaternion::identity();
    Apply();
}

void SmoothMouseLook::ReadInput()
{
    // A camera without the rig's input reads the named controls itself.
    float mouseX = 0.0f, mouseY = 0.0f, lookX = 0.0f, lookY = 0.0f;
    if (input) {
        input->Poll();
        mouseX = input->mouseX;
        mouseY = input->mouseY;
        lookX = input->lookX;
        lookY = input->lookY;
    } else {
        mouseX = TouchControls::GetAxis("Mouse X");
        mouseY = TouchControls::GetAxis("Mouse Y");
        lookX = TouchControls::GetAxis("Joystick Look X");
        lookY = TouchControls::GetAxis("Joystick Look Y");
    }
    const float mouseStep = sensitivity * degreesPerUnit;
    const float stickStep = sensitivity * stickDegrees * Time::deltaTime;
    float turnX = mouseX * mouseStep + lookX * stickStep;
    float turnY = mouseY * mouseStep + lookY * stickStep;
    targetYaw += turnX;
    // Pushing up looks up, and looking up is a negative pitch in this world.
    targetPitch = Mathf::Clamp(targetPitch + (invertY ? turnY : -turnY), minimumPitch, maximumPitch);
}

void SmoothMouseLook::TakeExternalTurn()
{
    // Something else turned the camera since the last frame (a hit's jolt): that turn is kept as
    // a kick on top of the look and eases out.
    if (!hasWritten) return;
    Quaternion now = transform()->localRotation();
    if (Same(now, written)) return;
    kick = Quaternion::Normalize(kick * (Quaternion::Inverse(written) * now));
}

void SmoothMouseLook::Apply()
{
    Quaternion tilt = Quaternion::Euler(shownPitch, body ? 0.0f : shownYaw, 0.0f);
    if (body) body->transform()->SetEulerAngles(Vector3(0.0f, shownYaw, 0.0f));
    written = tilt * kick;
    transform()->SetLocalRotation(written);
    hasWritten = true;
}

#include "platform/kit/SmoothMouseLook.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"

namespace {
const TypeRegistration<SmoothMouseLook> registration("SmoothMouseLook", [](TypeBuilder<SmoothMouseLook>& t) {
    t.Field("sensitivity", &SmoothMouseLook::sensitivity);
    t.Field("degreesPerPixel", &SmoothMouseLook::degreesPerPixel);
    t.Field("minimumPitch", &SmoothMouseLook::minimumPitch);
    t.Field("maximumPitch", &SmoothMouseLook::maximumPitch);
});

// Euler angles come back in 0..360; pitch is clamped around level, so it is read as -180..180.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
}  // namespace

void SmoothMouseLook::Start()
{
    Vector3 angles = transform()->localEulerAngles();
    pitch = Signed(angles.x);
    yaw = angles.y;
}

void SmoothMouseLook::Update()
{
    Vector2 delta = Input::mouseDelta();
    // A still mouse leaves the view alone, so a start marker's facing is kept.
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    float step = sensitivity * degreesPerPixel;
    yaw += delta.x * step;
    // The screen's +y is up, and looking up is a negative pitch in this world.
    pitch = Mathf::Clamp(pitch - delta.y * step, minimumPitch, maximumPitch);
    transform()->SetLocalEulerAngles(Vector3(pitch, yaw, 0.0f));
}

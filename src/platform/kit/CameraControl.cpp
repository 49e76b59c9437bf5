/*
 * Places the camera once a frame, in LateUpdate, as an offset from the rest position taken in
 * Start. SetEyeDrop, SetStride and Land only store what the body did; LateUpdate smooths those
 * values and adds them up. The third-person step back is worked out last, from the eyes and the
 * walls behind them.
 */
#include "platform/kit/CameraControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/InputControl.h"
#include "platform/physics/Physics.h"

namespace {
const TypeRegistration<CameraControl> registration("CameraControl", [](TypeBuilder<CameraControl>& t) {
    t.Field("thirdPersonActive", &CameraControl::thirdPersonActive);
    t.Field("thirdPersonDistance", &CameraControl::thirdPersonDistance);
    t.Field("thirdPersonZoom", &CameraControl::thirdPersonZoom);
    t.Field("bobAmount", &CameraControl::bobAmount);
    t.Field("bobFrequency", &CameraControl::bobFrequency);
    t.Field("landDipMax", &CameraControl::landDipMax);
    t.Field("viewRadius", &CameraControl::viewRadius);
    t.Field("viewMask", &CameraControl::viewMask);
    t.Field("input", &CameraControl::input);
});

// Landings slower than this do not move the view; the dip is full at the top speed.
constexpr float SoftLanding = 3.0f;
constexpr float HardLanding = 15.0f;
}  // namespace

void CameraControl::Start()
{
    if (!input) input = GetComponentInParent<InputControl>();
    // The scene places the camera at the standing eyes.
    restPosition = transform()->localPosition();
}

void CameraControl::SetStride(float speedFraction, bool grounded)
{
    stride = Mathf::Clamp(speedFraction, 0.0f, 2.0f);
    onGround = grounded;
}

void CameraControl::Land(float fallSpeed)
{
    // A fall at 9 is halfway from 3 to 15, so it dips half of landDipMax, 0.15 m by default.
    // Taking the larger dip keeps a light landing from cutting short a heavy one.
    float strength = Mathf::InverseLerp(SoftLanding, HardLanding, fallSpeed);
    if (strength <= 0.0f) return;
    dip = Mathf::Max(dip, strength * landDipMax);
}

// Leaves out the bob, the dip and the step back, so the wall cast that starts here does not depend
// on where the camera was last put.
Vector3 CameraControl::eyePosition() const
{
    Transform* parent = transform()->parent();
    Vector3 local = restPosition - Vector3(0.0f, shownDrop, 0.0f);
    return parent ? parent->TransformPoint(local) : local;
}

void CameraControl::LateUpdate()
{
    const float seconds = Time::deltaTime;
    if (seconds <= 0.0f) return;
    if (input) {
        input->Poll();
        if (input->toggleCameraPress) thirdPersonActive = !thirdPersonActive;
    }
    shownDrop = Mathf::SmoothDamp(shownDrop, eyeDrop, dropSpeed, 0.12f, Mathf::Infinity, seconds);
    // The dip springs back up over a few tenths of a second.
    dip = Mathf::SmoothDamp(dip, 0.0f, dipSpeed, 0.18f, Mathf::Infinity, seconds);
    const bool striding = onGround && stride > 0.05f;
    // The weight takes a quarter of a second between 0 and 1 while the phase holds where it
    // stopped, so the sway fades out instead of jumping.
    bobWeight = Mathf::MoveTowards(bobWeight, striding ? 1.0f : 0.0f, seconds * 4.0f);
    if (striding) bobPhase = Mathf::Repeat(bobPhase + seconds * bobFrequency * stride, 1.0f);
    const float wave = Mathf::Sin(bobPhase * 2.0f * Mathf::PI);
    // The absolute value lifts the view twice a cycle while the sway goes once to each side:
    // phases 0.25 and 0.75 both give full bob, with opposite sway.
    const float bob = Mathf::Abs(wave) * bobAmount * bobWeight * Mathf::Min(stride, 1.5f);
    const float sway = wave * bobAmount * 0.5f * bobWeight;
    // Comes after shownDrop is updated, because the wall cast starts from eyePosition, which uses
    // it.
    UpdateDistance(seconds);
    Vector3 eye = restPosition + Vector3(sway, bob - shownDrop - dip, 0.0f);
    // Local rotation, since the result is a local position; WallLimit casts in the world and uses
    // the world rotation.
    Vector3 back = transform()->localRotation() * Vector3::back();
    transform()->SetLocalPosition(eye + back * currentDistance);
}

void CameraControl::UpdateDistance(float seconds)
{
    float wantedZoom = thirdPersonActive && aiming ? thirdPersonZoom : 0.0f;
    zoomDistance = Mathf::SmoothDamp(zoomDistance, wantedZoom, zoomSpeed, 0.12f, Mathf::Infinity, seconds);
    // Aiming brings the default 2.5 down to 1.5. First person wants 0, so leaving third person
    // takes the view to the eyes at once.
    float wanted = thirdPersonActive ? Mathf::Max(thirdPersonDistance - zoomDistance, 0.0f) : 0.0f;
    wanted = WallLimit(wanted);
    // Walls pull the view in at once; it eases back out.
    if (wanted < currentDistance)
        currentDistance = wanted;
    else
        currentDistance
            = Mathf::SmoothDamp(currentDistance, wanted, distanceSpeed, 0.2f, Mathf::Infinity, seconds);
    if (currentDistance < 0.001f) currentDistance = 0.0f;
}

float CameraControl::WallLimit(float wanted) const
{
    if (wanted <= 0.0f) return 0.0f;
    Vector3 eye = eyePosition();
    Vector3 back = transform()->rotation() * Vector3::back();
    RaycastHit hit;
    if (Physics::SphereCast(
            eye, viewRadius, back, hit, wanted, Physics::AllLayers, QueryTriggerInteraction::Ignore))
        return Mathf::Max(hit.distance, 0.0f);
    return wanted;
}

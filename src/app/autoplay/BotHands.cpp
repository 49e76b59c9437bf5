/*
 * Gathers one frame's wishes for the player's controls and then writes them out together. The
 * order is BeginFrame, then the wishes, then Apply; a later look or walk replaces an earlier one.
 * Moves come in as world directions and looks as directions or angles, and both leave as stick and
 * mouse values worked out from how the body and the look stand at that moment.
 */
#include "app/autoplay/BotHands.h"

#include <string>

#include "app/autoplay/BallisticAim.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/SmoothMouseLook.h"

void BotHands::BeginFrame()
{
    moveX = moveY = 0.0f;
    hasLook = false;
    fire = zoom = sprint = jump = use = false;
    // Slot 0 can be selected, so "no selection" has to be a negative number.
    selectSlot = -1;
}

void BotHands::Walk(Vector3 direction, const Transform& body, float pace)
{
    Vector3 flat(direction.x, 0.0f, direction.z);
    // A direction straight up or down leaves nothing to normalize, so the move stays as it was.
    if (flat.sqrMagnitude() < 1e-8f) return;
    flat = flat.normalized() * Mathf::Clamp01(pace);
    // The stick is read against the way the body faces.
    const Vector3 forward = Vector3(body.forward().x, 0.0f, body.forward().z).normalized();
    const Vector3 right = Vector3(body.right().x, 0.0f, body.right().z).normalized();
    // With the body facing the way of the walk at full pace this gives 0 and moveY 1; a walk to
    // its right gives 1 and 0.
    moveX = Vector3::Dot(flat, right);
    moveY = Vector3::Dot(flat, forward);
}

void BotHands::LookAlong(Vector3 direction)
{
    if (direction.sqrMagnitude() < 1e-8f) return;
    LookTo(YawOf(direction), PitchOf(direction));
}

void BotHands::LookTo(float wantYaw, float wantPitch)
{
    hasLook = true;
    yaw = wantYaw;
    pitch = wantPitch;
}

void BotHands::Apply(const SmoothMouseLook* look, float seconds)
{
    TouchControls::SetAxis("Joystick Move X", moveX);
    TouchControls::SetAxis("Joystick Move Y", moveY);
    float mouseX = 0.0f, mouseY = 0.0f;
    const float perUnit = look ? look->sensitivity * look->degreesPerUnit : 0.0f;
    // A sensitivity near zero would blow up the divisions below, so the mouse stays still then.
    if (hasLook && look && Mathf::Abs(perUnit) > 1e-6f) {
        // The look keeps where the hand points; the bot moves the hand by the difference.
        const float most = TurnSpeed * Mathf::Max(seconds, 1.0f / 240.0f);
        // At 60 frames a second the limit is 9 degrees: from yaw 350 to 10 the short way is 20, so
        // this frame turns 9.
        const float turnYaw = Mathf::Clamp(Mathf::DeltaAngle(look->yaw(), yaw), -most, most);
        // Held to the look's own limits first, so the hand does not keep pushing toward a pitch
        // the view cannot reach.
        const float wantPitch = Mathf::Clamp(pitch, look->minimumPitch, look->maximumPitch);
        const float turnPitch = Mathf::Clamp(wantPitch - look->pitch(), -most, most);
        mouseX = turnYaw / perUnit;
        // Pushing the mouse up looks up, which is a smaller pitch.
        mouseY = (look->invertY ? turnPitch : -turnPitch) / perUnit;
    }
    TouchControls::SetAxis("Mouse X", mouseX);
    TouchControls::SetAxis("Mouse Y", mouseY);
    TouchControls::SetButton("Fire", fire);
    TouchControls::SetButton("Zoom", zoom);
    TouchControls::SetButton("Sprint", sprint);
    if (jump) TouchControls::PressButton("Jump");
    if (use) TouchControls::PressButton("Use");
    if (selectSlot >= 0 && selectSlot <= 9)
        TouchControls::PressButton("Select Weapon " + std::to_string(selectSlot));
}

void BotHands::Release()
{
    BeginFrame();
    // BeginFrame clears only the wishes, so the controls themselves have to be written here.
    TouchControls::SetAxis("Joystick Move X", 0.0f);
    TouchControls::SetAxis("Joystick Move Y", 0.0f);
    TouchControls::SetAxis("Mouse X", 0.0f);
    TouchControls::SetAxis("Mouse Y", 0.0f);
    for (const char* button : {"Fire", "Zoom", "Sprint", "Jump", "Use"})
        TouchControls::SetButton(button, false);
}

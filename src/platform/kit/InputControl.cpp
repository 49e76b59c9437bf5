/*
 * Turns the named buttons and axes of TouchControls into plain fields, once per frame. Update and
 * any reader may call Poll in whatever order; the first call in a frame reads the axes and then
 * the buttons, and later calls leave the fields as they are. Hold fields follow the current state,
 * while press and release fields mark a change and so hold good for one frame.
 */
#include "platform/kit/InputControl.h"

#include <string>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/TouchControls.h"

namespace {
const TypeRegistration<InputControl> registration("InputControl", [](TypeBuilder<InputControl>& t) {
    t.Field("moveX", &InputControl::moveX);
    t.Field("moveY", &InputControl::moveY);
});

// A pair of buttons pushing one way or the other, as a key pair drives a stick.
float ButtonAxis(const char* negative, const char* positive)
{
    // Both buttons down cancel out to 0, which leaves the stick to decide in Strongest.
    return (TouchControls::GetButton(positive) ? 1.0f : 0.0f)
        - (TouchControls::GetButton(negative) ? 1.0f : 0.0f);
}

// Whichever of the keys and the stick is pushed further wins, so a half-tilted stick is not
// overruled by a released key.
float Strongest(float a, float b) { return Mathf::Abs(a) >= Mathf::Abs(b) ? a : b; }
}  // namespace

void InputControl::Poll()
{
    // A second read in the same frame would do harm, not just waste time: fireHold would already
    // be true from the first, so a trigger pull would no longer count as new and firePress would
    // be lost.
    if (polledFrame == Time::frameCount) return;
    polledFrame = Time::frameCount;
    ReadAxes();
    ReadButtons();
}

void InputControl::ReadAxes()
{
    // With the stick at 0.4 and no key down the result is 0.4; with "Right" down as well it is 1.
    // On a tie in strength, such as key -1 against stick 1, the keys win because they are passed
    // first.
    moveX = Mathf::Clamp(
        Strongest(ButtonAxis("Left", "Right"), TouchControls::GetAxis("Joystick Move X")), -1.0f, 1.0f);
    moveY = Mathf::Clamp(
        Strongest(ButtonAxis("Back", "Forward"), TouchControls::GetAxis("Joystick Move Y")), -1.0f, 1.0f);
    // Mouse travel is passed on unclamped, since it is a distance and not a stick position.
    mouseX = TouchControls::GetAxis("Mouse X");
    mouseY = TouchControls::GetAxis("Mouse Y");
    lookX = TouchControls::GetAxis("Joystick Look X");
    lookY = TouchControls::GetAxis("Joystick Look Y");
    scrollWheel = TouchControls::GetAxis("Mouse Scroll Wheel");
    dpadX = TouchControls::GetAxis("Xbox Dpad X");
    dpadY = TouchControls::GetAxis("Xbox Dpad Y");
}

void InputControl::ReadButtons()
{
    // A pad's triggers fire and aim like the buttons of the same meaning.
    const bool rightTrigger = TouchControls::GetAxis("Xbox R Trigger") > 0.5f;
    const bool leftTrigger = TouchControls::GetAxis("Xbox L Trigger") > 0.5f;
    // Last frame's holds must be saved before the lines below overwrite them. A trigger is an axis
    // with no press event of its own, so its press is worked out from the change: going from 0.3
    // to 0.7 sets firePress, and staying at 0.8 in the next frame does not. Pulling the trigger
    // while the "Fire" button is already held gives no second press.
    const bool wasFiring = fireHold, wasZooming = zoomHold;
    fireHold = TouchControls::GetButton("Fire") || rightTrigger;
    firePress = TouchControls::GetButtonDown("Fire") || (rightTrigger && !wasFiring);
    zoomHold = TouchControls::GetButton("Zoom") || leftTrigger;
    zoomPress = TouchControls::GetButtonDown("Zoom") || (leftTrigger && !wasZooming);
    jumpHold = TouchControls::GetButton("Jump");
    jumpPress = TouchControls::GetButtonDown("Jump");
    toggleCameraHold = TouchControls::GetButton("Toggle Camera");
    toggleCameraPress = TouchControls::GetButtonDown("Toggle Camera");
    useHold = TouchControls::GetButton("Use");
    usePress = TouchControls::GetButtonDown("Use");
    useRelease = TouchControls::GetButtonUp("Use");
    crouchHold = TouchControls::GetButton("Crouch");
    crouchPress = TouchControls::GetButtonDown("Crouch");
    proneHold = TouchControls::GetButton("Prone");
    sprintHold = TouchControls::GetButton("Sprint");
    leanLeftHold = TouchControls::GetButton("Lean Left");
    leanRightHold = TouchControls::GetButton("Lean Right");
    reloadPress = TouchControls::GetButtonDown("Reload");
    fireModePress = TouchControls::GetButtonDown("Fire Mode");
    meleePress = TouchControls::GetButtonDown("Melee Attack");
    grenadePress = TouchControls::GetButtonDown("Throw Grenade");
    flashlightPress = TouchControls::GetButtonDown("Toggle Flashlight");
    holsterPress = TouchControls::GetButtonDown("Holster Weapon");
    dropPress = TouchControls::GetButtonDown("Drop Weapon");
    bulletTimePress = TouchControls::GetButtonDown("Bullet Time");
    deadzonePress = TouchControls::GetButtonDown("Toggle Deadzone Aiming");
    helpPress = TouchControls::GetButtonDown("Help");
    menuPress = TouchControls::GetButtonDown("Main Menu");
    pausePress = TouchControls::GetButtonDown("Pause");
    selectNextPress = TouchControls::GetButtonDown("Select Next Weapon");
    selectPreviousPress = TouchControls::GetButtonDown("Select Previous Weapon");
    selectGrenadePress = TouchControls::GetButtonDown("Select Next Grenade");
    // The digit in the control's name is the array index, so "Select Weapon 0" lands in slot 0.
    for (int slot = 0; slot < 10; ++slot)
        selectWeaponPress[slot] = TouchControls::GetButtonDown("Select Weapon " + std::to_string(slot));
}
